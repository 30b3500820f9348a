#pragma once

#include <QLabel>

#include <cstdint>

namespace mv {

enum TLabelType : std::uint8_t { ltShort, ltLong, ltCustom };
enum TUnitLabelPosition : std::uint8_t { lpNone, lpAbove, lpBelow, lpLeft, lpRight };

// The unit's name beside an edit. It follows the edit by itself and is in no layout, so the form leaves room for
// it.
class TEditLabel : public QLabel {
public:
    explicit TEditLabel(QWidget* edit);

    TUnitLabelPosition Position() const { return position_; }
    void SetPosition(TUnitLabelPosition position);
    int Spacing() const { return spacing_; }
    void SetSpacing(int spacing);
    void SetCaption(const QString& caption);

protected:
    bool eventFilter(QObject* edit, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Follow();
    QPoint Corner(QSize size) const;

    QWidget* edit_;
    TUnitLabelPosition position_ = lpNone;
    int spacing_ = 3;
};

} // namespace mv
