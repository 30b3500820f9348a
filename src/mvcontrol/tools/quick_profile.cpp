/*
 * Lets the user pick one line after another and turns the terrain under each into a block holding
 * its profile. RunQuickProfile asks for the options once, then alternates PickLine and AddProfile
 * until a pick is called off. AddProfile samples the line, draws it inside DefineBlock, and then
 * places a reference to that block. DefineBlock tells its members by the growth of the drawing's
 * object count, so its callback must be the only thing that adds objects meanwhile.
 */
#include "mvcontrol/tools/quick_profile.h"

#include "mvcontrol/frame/dialogs.h"
#include "mvcontrol/frame/drawing.h"
#include "mvcontrol/frame/host_access.h"
#include "mvcontrol/frame/selection.h"
#include "mvcontrol/lib/numbers.h"
#include "mvcontrol/lib/plane.h"
#include "mvcontrol/lib/text.h"
#include "mvcontrol/tools/field_rules.h"
#include "mvcontrol/tools/terrain.h"

#include <optional>

namespace mv {

namespace {

std::optional<TGeoPoint> PickPoint(const ShortText& prompt)
{
    TGeoPoint point{};
    if (Ask(MorvatApi(), &IMorvat::PickPoint, prompt, point, kDefault, kReserved) == 0)
        return std::nullopt;
    return point;
}

std::optional<Segment> PickLine()
{
    const auto from = PickPoint(strings::kFirstPoint());
    // The second point is not asked for when the first pick fails. Either failure gives nullopt,
    // which ends the loop in RunQuickProfile.
    const auto to = from ? PickPoint(strings::kSecondPoint()) : std::nullopt;
    return to ? std::optional(Segment{*from, *to}) : std::nullopt;
}

// Moves `reference`.
bool PickPlacement(TObjectRec& reference)
{
    TGeoPoint point = Plan(reference);
    return Ask(MorvatApi(), &IMorvat::PickPlacement, strings::kPlaceProfile(), point, kDefault, reference) != 0;
}

void ShowPickedLine(const TGeoPoint& from, const TGeoPoint& to)
{
    constexpr std::int32_t kAnyLayer = 0;
    constexpr double kWidth = 2;
    Check(MorvatApi().DrawObject(
        Ask(MorvatApi(), &IMorvat::MakeLineRecord, from, to, kAnyLayer, kPlainLine, kWidth), kDefault));
}

// Makes a block of the objects that `draw` adds.
void DefineBlock(const ShortText& name, const TGeoPoint& base, BlockUse use, const std::invocable auto& draw)
{
    // New objects take the next handles, counted from 0: with 120 objects before and five drawn,
    // the loop below adds handles 120 to 124. The count must therefore be read before `draw` runs.
    const Handle first = GetObjectCount();
    draw();
    const Selection objects;
    for (const Handle handle : std::views::iota(first, GetObjectCount()))
        Check(objects->Add({}, {}, handle, kReserved));
    Ref<IMorvatBlockDefinition> definition;
    Check(Cast<IMorvat2>(MorvatApi())->DefineBlock(definition, name, *objects, base, use));
    Check(definition->Finish());
    Check(objects->Finish());
}

TObjectRec BlockReference(const ShortText& name, const TGeoPoint& point, double angle, std::int32_t layer)
{
    constexpr double kFullSize = 1;
    return Ask(MorvatApi(), &IMorvat::MakeBlockRecord, name, point, kReserved, angle, kFullSize, kFullSize, layer);
}

// The picked line, and a leader from its start to where the profile was put.
void AddOriginalPosition(const ShortText& name, const Segment& line, const TGeoPoint& placed, std::int32_t layer)
{
    // The block's base and its reference are both the line's start, so at angle 0 and full size
    // the two lines appear where they were drawn.
    DefineBlock(name, line.from, BlockUse::Fixed, [&] {
        AddTwoPointObject(line.from, line.to, layer);
        AddTwoPointObject(line.from, placed, layer);
    });
    Check(MorvatApi().AddObject(BlockReference(name, line.from, 0, layer)));
}

} // namespace

void QuickProfile::RunQuickProfile()
{
    if (!AskOptions())
        return;
    while (const std::optional<Segment> line = PickLine()) {
        ShowPickedLine(line->from, line->to);
        // A profile that the user places is never turned, and one that lies on its line needs no leader.
        (interactive_ ? alongPoints_ : showOriginal_) = false;
        AddProfile(line->from, line->to);
    }
}

bool QuickProfile::AskOptions()
{
    // A drawing scale of 2 gives 1:2000 on both axes, so the dialog opens without exaggeration.
    // These scales and alongPoints_ are set anew for each run, while the text height and the other
    // two switches start from their last values.
    scales_.horizontal = scales_.vertical = 1000 * Ask(MorvatApi(), &IMorvat::GetDrawingScale);
    alongPoints_ = true;
    ShortText unusedName; // blocks get generated names

    ParameterDialog dialog(strings::kProfileCaption());
    dialog.AddFloatEdit(strings::kHorizontalScale(), scales_.horizontal, 10, 0,
                        rules::Scale(strings::kHorizontalScale()));
    dialog.AddFloatEdit(strings::kVerticalScale(), scales_.vertical, 10, 0,
                        rules::Scale(strings::kVerticalScale()));
    dialog.AddFloatEdit(strings::kElevationTextHeight(), scales_.textHeight, 10, 2,
                        rules::TextHeight(strings::kElevationTextHeight()));
    dialog.AddTextEdit(strings::kProfileName(), unusedName, ObjectName::kCapacity, 20);
    dialog.AddCheckBox(strings::kAlongPoints(), alongPoints_);
    dialog.AddCheckBox(strings::kInteractive(), interactive_);
    dialog.AddCheckBox(strings::kShowOriginal(), showOriginal_);
    return dialog.Execute();
}

void QuickProfile::AddProfile(const TGeoPoint& from, const TGeoPoint& to)
{
    const ShortText name = NewBlockName();
    const std::vector<TGeoPointZ> samples = SampleProfileLine(from, to);
    const ProfileLayers layers;
    DefineBlock(name, from, BlockUse::Placed, [&] { DrawProfile(from, to, samples, scales_, layers); });
    // Without samples the user is warned, but the block is already defined and still gets placed.
    if (samples.empty())
        UtilityMessageDlg(MessageKind::Warning, strings::kProfileWithoutTerrain(name));

    // The profile is drawn eastward from `from`, and the reference turns it about that point onto
    // the picked line. An angle of 90 degrees is passed on as about 1.571 radians.
    const double angle = alongPoints_ ? MathAngleDegrees(from, to) * DegToRadFactor : 0;
    TObjectRec reference = BlockReference(name, from, angle, layers.frame);
    // The definition comes before the placement, so calling off here leaves the block defined but
    // without a reference, and the next line can be picked.
    if (interactive_ && !PickPlacement(reference))
        return;
    Check(MorvatApi().AddObject(reference));
    // Plan(reference) is read after PickPlacement has moved it, so the leader ends where the
    // profile now stands.
    if (showOriginal_)
        AddOriginalPosition(Concat("_", name), {from, to}, Plan(reference), layers.reference);
}

ShortText QuickProfile::NewBlockName()
{
    const double number = std::uniform_real_distribution(0.0, 1e6)(random_);
    return Concat("PR", FormatNumberKind(8, 0, NumberLayout::ZeroFilled, number));
}

} // namespace mv
