/*
 * Formats and reads numbers and dates by Qt's default locale. It is asked anew at each call, so a
 * change of it takes effect at once.
 */
#include "platform/locale.h"

#include "platform/qt_text.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace mv::platform {

namespace {

// The default locale is the system's until somebody, such as a test, sets another.
QLocale Ungrouped()
{
    QLocale locale;
    // Rejecting group separators makes a Turkish "1.234" fail instead of being read as 1234.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

std::string DecimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}

std::string ThousandSeparator()
{
    return QLocale().groupSeparator().toStdString();
}

std::string FormatFixed(double value, int decimals)
{
    return Ungrouped().toString(value, 'f', decimals).toStdString();
}

std::optional<double> ParseNumber(std::string_view text)
{
    bool ok = false;
    const double value = Ungrouped().toDouble(ToQt(text), &ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::string TodayText()
{
    return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

std::string NowText()
{
    // Qt::ISODate gives the time as HH:mm:ss in any locale.
    return TodayText() + ' ' + QTime::currentTime().toString(Qt::ISODate).toStdString();
}

} // namespace mv::platform
