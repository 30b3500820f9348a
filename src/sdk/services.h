// The host's smaller services. Each is the named object kName.
#pragma once

#include "sdk/geolib.h"
#include "sdk/records.h"
#include "sdk/ref.h"

#include <cstdint>
#include <functional>

namespace mv {

enum class ReportLineKind : std::int32_t { Normal = 0, Error = 2 };

// A section is begun, filled and ended within one operation.
struct IMorvatStatusReport : IUnknown {
    static constexpr Guid kId{"8982A48C-9D27-4C8A-9C7E-2E940DDF2F20"};
    static constexpr char kName[] = "GLOBAL_STATUS_REPORT";

    virtual Status AddLine(ReportLineKind kind, const ShortText& text, std::int32_t& line) noexcept = 0;
    virtual Status AddText(const ShortText& text) noexcept = 0;
    virtual Status BeginReport(WideView title, std::int32_t& line) noexcept = 0;
    virtual Status EndReport() noexcept = 0;
};

// Usage statistics of menu commands.
struct IMvStat : IUnknown {
    static constexpr Guid kId{"2D8419FB-10B7-4041-BE99-00F576A5DA95"};
    static constexpr char kName[] = "MV.STAT";
    static constexpr std::int32_t kPlugIn = 1;

    virtual Status SetModule(WideView module, WideView product, std::int32_t kind) noexcept = 0;
    virtual Status BeginCommand(WideView caption, WideView formCaption, std::int32_t reserved1,
                                std::int32_t menuIndex, std::int32_t reserved2, std::int32_t& uses) noexcept = 0;
    virtual Status EndCommand(WideView caption, WideView formCaption, std::int32_t reserved1,
                              std::int32_t menuIndex, std::int32_t reserved2, std::int32_t& uses) noexcept = 0;
};

// Plain calls. Sort calls `fillItems`, which hands the elements over with Add, then `isLess` as often as it
// needs, then `collectSorted`, which reads them back in ascending order. None of the three may throw.
// Equal elements keep their order.
struct IMorvatSorter : IUnknown {
    static constexpr Guid kId{"188AB990-E644-428F-A967-5244DDB8A6EC"};

    virtual void Add(const void* item) noexcept = 0;
    virtual void GetNext(void* item) noexcept = 0;
    virtual bool Eof() noexcept = 0;
    virtual void Sort(std::int32_t elementSize, const std::function<void()>& fillItems,
                      const std::function<void()>& collectSorted,
                      const std::function<bool(const void*, const void*)>& isLess) noexcept = 0;
};

struct IMorvatSortService : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B240"};
    static constexpr char kName[] = "MV_SORT_API";

    virtual void NewSorter(Ref<IMorvatSorter>& sorter) noexcept = 0;
};

enum class RegistrationKind : std::int32_t { OldParcel = 0, NewParcel = 1 };

// Registration of parcels. Plain calls. A batch runs from OpenProject to Commit, and is written whole or not
// at all, the erasing that ClearRecords asked for included.
struct ITescil : IUnknown {
    static constexpr Guid kId{"FE378704-8F1B-49B1-BF71-CD5B02A44E64"};
    static constexpr char kName[] = "TESCIL_API";

    virtual bool OpenProject(const ShortText& mdb) noexcept = 0;
    virtual void AddParcel(std::int32_t islemId, std::int32_t tick, RegistrationKind kind, const ShortText& desc,
                           const ShortText& key, const ShortText& note, const ShortText& extra) noexcept = 0;
    // Whether the batch was written.
    [[nodiscard]] virtual bool Commit() noexcept = 0;
    virtual void ClearRecords() noexcept = 0;
};

// Why the registration service's last batch was not written, asked of that service by its own id: a failure
// naming the file and its cause, or success after a batch that was written.
struct ITescilFailure : IUnknown {
    static constexpr Guid kId{"8423E03B-5EF2-4D4B-B859-BF4D25825CCC"};

    virtual Status LastBatch() noexcept = 0;
};

// Plain calls.
struct IMorvatReferenceZReader : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B241"};
    static constexpr char kName[] = "POLY32_REF_Z_READER";

    virtual void Open(std::int32_t reserved) noexcept = 0;
    // False when it has no elevation there.
    virtual bool GetZ(const TGeoPoint& point, float& z) noexcept = 0;
    virtual void Close() noexcept = 0;
};

// Marks one object at a time. The mark outlasts the highlighter.
struct IObjectHighlighter : IUnknown {
    static constexpr Guid kId{"6B0C2F51-7E1A-4D38-9C55-0A41D7E3B242"};

    virtual Status Highlight(bool& bringIntoView, std::int32_t color, std::int32_t reserved1,
                             const TObjectRec& rec, PPlinetype* geometry, std::int32_t reserved2) noexcept = 0;
    virtual Status ClearHighlight() noexcept = 0;
};

// Registered under the text of its GUID.
struct IHighlighterSource : IUnknown {
    static constexpr Guid kId{"C41FF1DE-88BC-4298-84C5-C6C869A410C2"};

    virtual Status CreateHighlighter(std::int32_t reserved, Ref<IObjectHighlighter>& highlighter) noexcept = 0;
};

} // namespace mv
