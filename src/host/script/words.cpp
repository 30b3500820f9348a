/*
 * Splits a script line into words in one pass over its characters.
 */
#include "host/script/words.h"

#include "sdk/status.h"

namespace mv::host {

QStringList SplitWords(const QString& line)
{
    QStringList words;
    bool quoted = false, inWord = false;
    for (const QChar c : line) {
        if (!quoted && c == '#')
            break;
        if (!quoted && c.isSpace()) {
            inWord = false;
            continue;
        }
        // An opening quote starts a word as well, so "" yields an empty one, and a"b c"d is the
        // single word ab cd.
        if (!std::exchange(inWord, true))
            words.append(QString());
        if (c == '"')
            quoted = !quoted;
        else
            words.back() += c;
    }
    if (quoted)
        throw Error("tırnak kapatılmamış");
    return words;
}

} // namespace mv::host
