// Between Qt's strings and ours. For sources that use Qt.
#pragma once

#include "sdk/short_string.h"

#include <QString>

namespace mv {

inline QString ToQt(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), std::ssize(utf8));
}

inline QString ToQt(WideView wide)
{
    return QStringView(wide.data(), std::ssize(wide)).toString();
}

template <std::size_t N> QString ToQt(const ShortString<N>& text)
{
    return ToQt(text.Utf8());
}

} // namespace mv
