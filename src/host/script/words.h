#pragma once

#include <QStringList>

namespace mv::host {

// The words of a script's line. Double quotes group them, and "#" outside quotes begins a comment.
// Throws when a quote is left open.
QStringList SplitWords(const QString& line);

} // namespace mv::host
