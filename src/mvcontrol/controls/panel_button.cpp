#include "mvcontrol/controls/panel_button.h"

#include "platform/qt_text.h"

#include <QIcon>
#include <QImage>

namespace mv {

namespace {

constexpr int kGlyphSide = 16;
constexpr int kGlyphGap = 4;
constexpr int kPadding = 4;

QIcon LoadGlyphs(const char* name)
{
    const QImage both(QString(":/MVCONTROL/") + name);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(both.copy(0, 0, kGlyphSide, kGlyphSide)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(both.copy(kGlyphSide, 0, kGlyphSide, kGlyphSide)), QIcon::Disabled);
    return icon;
}

} // namespace

PanelButton::PanelButton(const char* name, std::string_view caption, const char* glyph, QWidget* panel)
    : QPushButton(LoadGlyphs(glyph), ToQt(caption), panel)
{
    setObjectName(name);
    setIconSize({kGlyphSide, kGlyphSide});
}

QSize PanelButton::NeededSize() const
{
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    return QSize(kGlyphSide + kGlyphGap + caption.width(), std::max(kGlyphSide, caption.height()))
        .grownBy({kPadding, kPadding, kPadding, kPadding});
}

} // namespace mv
