// The host's two main interfaces.
#pragma once

#include "sdk/file_scan.h"
#include "sdk/geolib.h"
#include "sdk/layers.h"
#include "sdk/records.h"
#include "sdk/ref.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace mv {

enum class HostText : std::int32_t {
    HostFolder = 9,  // with a final backslash
    ProjectFile = 34 // empty when the drawing has no file
};
enum class HostInteger : std::int32_t { ObjectCount = 75 };
enum class HostObject : std::int32_t { ByName = 73 };
enum class DrawingKind : std::int32_t { Standard = 6 };
enum class SelectionOrder : std::int32_t { ByName = 18 }; // with a to z folded, then by layer

// Which point of a text's base line stands at its position.
enum class TextAnchor : std::int32_t { Left = 55, Centre = 77 };

// What becomes of the objects of a new block. Either way they leave the drawing for the definition.
enum class BlockUse : std::int32_t { Fixed = 0, Placed = 1 };

inline constexpr WideView kSaveCommand = u"PROJECT SAVE";
inline constexpr std::int32_t kMarkColor = 255;
inline constexpr double kDefaultChordHeight = -1.0;
inline constexpr std::array<std::int32_t, 2> kDefaultRegionOptions{0, -1};

// Angles are in radians, counter-clockwise from east. A pick answers 0 when the user cancels it.
struct IMorvat : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B220"};
    static constexpr char kName[] = "MORVAT";

    virtual Status SetStatusText(const ShortText& text) noexcept = 0;
    // Also when none is shown.
    virtual Status EndStatus() noexcept = 0;
    // On the screen only.
    virtual Status DrawObject(TObjectRec rec, std::int32_t color) noexcept = 0;

    // Scans nest. One returns what touches `area`, in handle order, of the objects that existed when it began.
    virtual Status BeginObjectScan(std::int32_t reserved1, std::int32_t reserved2, PDoubleRect area,
                                   const TLayerSet* layers, ObjectTypes types) noexcept = 0;
    virtual Status EndObjectScan() noexcept = 0;
    // `more` tells whether `rec` was filled.
    virtual Status NextObject(TObjectRec& rec, bool& more) noexcept = 0;
    virtual Status CurrentObjectHandle(Handle& handle) noexcept = 0;

    virtual Status GetDrawingExtent(TDoubleRect& extent) noexcept = 0;
    // Moves both `point` and `rec` to where the user puts the object.
    virtual Status PickPlacement(const ShortText& prompt, TGeoPoint& point, std::int32_t cursor, TObjectRec& rec,
                                 std::int16_t& picked) noexcept = 0;
    virtual Status GetHostText(HostText code, std::int32_t reserved, const ShortText& argument,
                               ShortText& text) noexcept = 0;
    virtual Status GetHostInteger(HostInteger code, std::int32_t reserved, const ShortText& argument,
                                  std::int32_t& value) noexcept = 0;
    virtual Status AddObject(TObjectRec rec) noexcept = 0;
    // Creates the layer when it is missing.
    virtual Status GetLayerNumber(const ShortText& name, std::int32_t color, std::int32_t style,
                                  std::int32_t& layer) noexcept = 0;

    virtual Status PrepareResultRecord(ObjectKind type, TObjectRec& rec) noexcept = 0;
    virtual Status MakePointRecord(const TGeoPoint& point, double z, const ShortText& name,
                                   const std::uint32_t* pointExtra, std::int32_t layer,
                                   TObjectRec& rec) noexcept = 0;
    virtual Status MakeLineRecord(const TGeoPoint& from, const TGeoPoint& to, std::int32_t layer,
                                  std::int32_t lineStyle, double width, TObjectRec& rec) noexcept = 0;
    virtual Status MakeTextRecord(const TGeoPoint& point, const ShortText& text, std::int32_t reserved,
                                  std::int32_t textStyle, double height, double angle, TextAnchor anchor,
                                  std::int32_t layer, TObjectRec& rec) noexcept = 0;
    virtual Status MakePolylineRecord(const ShortText& name, std::uint32_t flags, double deedArea,
                                      std::int32_t layer, std::int16_t shortAttr, double singleAttr,
                                      PPlinetype* geometry, TObjectRec& rec) noexcept = 0;
    virtual Status MakeBlockRecord(const ShortText& name, const TGeoPoint& point, std::int32_t reserved,
                                   double angle, double scaleX, double scaleY, std::int32_t layer,
                                   TObjectRec& rec) noexcept = 0;

    virtual Status GetDrawingScale(double& scale) noexcept = 0;
    // `handle` is kNoHandle where there is no terrain.
    virtual Status GetElevationAt(const TGeoPoint& point, float& z, TObjectRec& triangle,
                                  Handle& handle) noexcept = 0;
    // The new drawing becomes the current one.
    virtual Status NewDrawingFile(DrawingKind kind, WideView fileName) noexcept = 0;
    // The ring of `outline` may be left open.
    virtual Status PickRegion(const ShortText& prompt, TGeoPoint& lastPoint,
                              const std::array<std::int32_t, 2>& options, PPlinetype& outline,
                              bool& picked) noexcept = 0;
    // Adds the object to the current drawing; a polyline takes its vertices from `geometry`.
    virtual Status WriteObject(const TObjectRec& rec, PPlinetype* geometry, Handle& handle) noexcept = 0;
    // The objects added from now on join that group; an empty name ends it.
    virtual Status SetGroupName(const ShortText& name) noexcept = 0;
    // Null when the host has no object of that name.
    virtual Status GetNamedObject(HostObject code, std::int32_t reserved, const ShortText& name,
                                  Ref<IUnknown>& object) noexcept = 0;
    virtual Status AnnounceModule(const ShortText& text) noexcept = 0;
    virtual Status ShowHelp(const ShortText& helpFile, std::int32_t context) noexcept = 0;
    virtual Status PickPoint(const ShortText& prompt, TGeoPoint& point, std::int32_t cursor, std::int32_t reserved,
                             std::int16_t& picked) noexcept = 0;
    // `source` is kScanPrefix and the path. The callback is called from inside this call.
    virtual Status ScanDrawingFile(WideView source, IMvzScanCallBack& callback,
                                   std::int32_t& objectCount) noexcept = 0;
    virtual Status MarkObject(TObjectRec rec, PPlinetype* geometry, std::int32_t color) noexcept = 0;
    virtual Status GetObjectPolyline(TObjectRec rec, PPlinetype& geometry, double chordHeight,
                                     std::int32_t& vertexCount, std::int32_t& pathCount) noexcept = 0;
    // The object of the row with that OBJECTID; kNoHandle when there is none.
    virtual Status FindLinkedObject(const ShortText& table, const ShortText& id, TObjectRec& rec,
                                    PPlinetype* geometry, Handle& handle) noexcept = 0;
    virtual Status RunHostCommand(WideView command, std::int32_t& result) noexcept = 0;
    virtual Status ReadObject(Handle handle, TObjectRec& rec, PPlinetype* geometry) noexcept = 0;
};

// Each request for the name gives a new, empty set. Items keep the order of adding until sorted.
struct IMorvatSelectionSet : IUnknown {
    static constexpr Guid kId{"5EC22262-02C0-11D3-8CF8-00002150043E"};
    static constexpr char kName[] = "SELSET";

    virtual Status Count(std::int32_t& count) noexcept = 0;
    // -1 when absent. Takes constant time.
    virtual Status IndexOf(Handle handle, std::int32_t& index) noexcept = 0;
    virtual Status Add(const ShortString<10>& code, const ShortString<16>& codeExtra, Handle handle,
                       std::int32_t mode) noexcept = 0;
    virtual Status Finish() noexcept = 0;
    virtual Status Clear() noexcept = 0;
    virtual Status Sort(SelectionOrder order, std::int32_t reserved1, std::int32_t reserved2,
                        std::int32_t& unused) noexcept = 0;
    virtual Status Item(std::int32_t index, TObjectRec& rec, PPlinetype* geometry, Handle& handle) noexcept = 0;
};

struct IMorvatBlockDefinition : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B221"};

    virtual Status Finish() noexcept = 0;
};

struct IMorvatUserBreak : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B222"};

    virtual Status Requested(bool& stop) noexcept = 0;
};

// Cast from IMorvat.
struct IMorvat2 : IUnknown {
    static constexpr Guid kId{"E17D1DEE-C30C-497B-9921-116022B28050"};

    virtual Status GetLayerTable(std::int32_t reserved, Ref<IMorvatLayerTable>& table) noexcept = 0;
    virtual Status NewObjectCollection(std::int32_t reserved, Ref<IPolylineCollection>& collection) noexcept = 0;
    // A name that is in use is an error.
    virtual Status DefineBlock(Ref<IMorvatBlockDefinition>& definition, const ShortText& name,
                               IMorvatSelectionSet& objects, const TGeoPoint& basePoint,
                               BlockUse use) noexcept = 0;
    virtual Status GetUserBreak(Ref<IMorvatUserBreak>& userBreak) noexcept = 0;
};

// An extension of IMorvat, asked for by its own id, which a host may lack: what a record has no room for, and the
// system of a drawing that is made of others. A record holds the first 30 bytes of its object's name, in code page
// 1254; the host keeps the whole name.
struct IMorvat3 : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B223"};

    // Of the object that the record stands for, also one of a scanned file or one not yet added.
    virtual Status GetObjectName(const TObjectRec& rec, WideString& name) noexcept = 0;
    // Makes `rec` a record of the same object under that name, to be added or written.
    virtual Status SetObjectName(TObjectRec& rec, WideView name) noexcept = 0;
    // The current drawing, which has no file yet, is to have the coordinate system of that drawing file; of
    // several, theirs when they agree, and else none, which the host tells the user once.
    virtual Status TakeSystemOf(WideView drawingFile) noexcept = 0;
};

} // namespace mv
