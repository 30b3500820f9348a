/*
 * Finds a Turkish sentence in kCauses, by error number or by searching a message for known
 * phrases. Both ways walk the table from the top and stop at the first match, so the order of its
 * rows is part of the result.
 */
#include "platform/failure.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace mv::platform {

namespace {

// The lists do not own their elements. These live as long as kCauses because they are written in
// its initializer.
struct Cause {
    std::string_view text;
    std::initializer_list<int> systemErrors;
    // As SQLite words its result codes, and so GDAL, which passes them on.
    std::initializer_list<std::string_view> libraryWords;
};

// The first that the words tell is taken: a full disk can also make a write fail as a failure to read.
const Cause kCauses[] = {
    {"Disk dolu.", {ENOSPC, EDQUOT}, {"database or disk is full"}},
    {"Böyle bir dosya ya da klasör yok.", {ENOENT, ENOTDIR}, {}},
    {"Erişim izni yok.", {EACCES, EPERM}, {"access permission denied"}},
    {"Disk salt okunur.", {EROFS}, {}},
    {"Dosya salt okunur.", {}, {"attempt to write a readonly database"}},
    {"Dosya bir veritabanı değil.", {}, {"file is not a database"}},
    {"Dosya bozuk.", {}, {"database disk image is malformed"}},
    {"Dosya başka bir program tarafından kilitlenmiş.",
     {EBUSY},
     {"database is locked", "database table is locked"}},
    {"Bu bir klasör, dosya değil.", {EISDIR}, {}},
    {"Dosya adı çok uzun.", {ENAMETOOLONG}, {}},
    {"Dosya çok büyük.", {EFBIG}, {"string or blob too big"}},
    {"Bellek yetmedi.", {ENOMEM}, {"out of memory"}},
    {"Disk okunamıyor ya da yazılamıyor.", {EIO}, {"disk I/O error"}},
    {"Dosya açılamıyor.", {EMFILE, ENFILE}, {"unable to open database file"}},
};

bool Tells(std::string_view words, const Cause& cause)
{
    // A message often carries the strerror text inside it. strerror follows the process's locale,
    // so a message worded in another language does not match here.
    for (const int error : cause.systemErrors)
        if (words.find(std::strerror(error)) != std::string_view::npos)
            return true;
    for (const std::string_view library : cause.libraryWords)
        if (words.find(library) != std::string_view::npos)
            return true;
    return false;
}

} // namespace

std::string FailureCause(int systemError)
{
    for (const Cause& cause : kCauses)
        for (const int error : cause.systemErrors)
            if (error == systemError)
                return std::string(cause.text);
    return fmt::format("İşletim sistemi işlemi yapamadı.\n{}", std::strerror(systemError));
}

std::string FailureCause(std::string_view words, std::string_view general)
{
    // "unable to open database file: Permission denied" holds the phrases of two rows, and the
    // upper one gives "Erişim izni yok."
    for (const Cause& cause : kCauses)
        if (Tells(words, cause))
            return std::string(cause.text);
    return words.empty() ? std::string(general) : fmt::format("{}\n{}", general, words);
}

} // namespace mv::platform
