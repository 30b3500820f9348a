#include "mvcontrol/controls/form_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <iterator>

namespace mv {

namespace {

// By their stored numbers.
constexpr Qt::WindowState kStates[] = {Qt::WindowNoState, Qt::WindowMinimized, Qt::WindowMaximized};

// How much of a form that lay beyond the screen is brought back.
constexpr int kVisibleEdge = 100;

// Gives nothing more once it has met a value that is no integer.
class IntegerReader {
public:
    explicit IntegerReader(const platform::RegistryKey& key) : key_(key) {}

    bool Sound() const { return sound_; }

    std::optional<std::int32_t> operator()(std::string_view name)
    {
        const auto value = sound_ ? key_.Read(name) : std::nullopt;
        if (!value)
            return std::nullopt;
        sound_ = std::holds_alternative<std::int32_t>(*value);
        return sound_ ? std::optional(std::get<std::int32_t>(*value)) : std::nullopt;
    }

private:
    const platform::RegistryKey& key_;
    bool sound_ = true;
};

QPoint OnScreen(QPoint corner, QSize size)
{
    const QScreen& screen = *QGuiApplication::primaryScreen();
    if (corner.isNull())
        return screen.availableGeometry().center() - QRect({}, size).center();
    const auto within = [](int position, int extent) {
        return position > extent ? extent - kVisibleEdge : position;
    };
    return {within(corner.x(), screen.size().width()), within(corner.y(), screen.size().height())};
}

} // namespace

void SeedPlacement(const Form& form, const platform::RegistryKey& key)
{
    if (!key.Read("Left"))
        key.Write("Left", form.x());
    if (!key.Read("Top"))
        key.Write("Top", form.y());
}

bool LoadPlacement(Form& form, const platform::RegistryKey& key)
{
    IntegerReader read(key);
    const QPoint corner{read("Left").value_or(form.x()), read("Top").value_or(form.y())};
    if (form.IsSizeable()) {
        const QSize size{read("Width").value_or(form.width()), read("Height").value_or(form.height())};
        form.resize(size.boundedTo(form.screen()->virtualSize().expandedTo(form.size())));
    }
    form.move(OnScreen(corner, form.size()));
    if (const auto state = read("State"); state && *state >= 0 && *state < std::ssize(kStates))
        form.setWindowState(kStates[*state]);
    return read.Sound();
}

void SavePlacement(const Form& form, const platform::RegistryKey& key)
{
    const std::int32_t state = form.isMinimized() ? 1 : form.isMaximized() ? 2 : 0;
    key.Write("State", state);
    if (kStates[state] != Qt::WindowNoState)
        return;
    // A widget that is shown again may not have learnt of its title bar, and would creep down by that much each
    // time.
    const QPoint corner = form.windowHandle()->framePosition();
    key.Write("Top", corner.y());
    key.Write("Left", corner.x());
    key.Write("Width", form.width());
    key.Write("Height", form.height());
}

} // namespace mv
