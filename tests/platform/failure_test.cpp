/*
 * Checks the Turkish sentences that FailureCause gives for error numbers and for the error texts
 * of libraries, and how they appear in failed file access and library loading. A known cause gives
 * one fixed sentence, while unknown words follow a general sentence on a second line. The later
 * tests cause real failures in the sandbox.
 */
#include "platform/failure.h"
#include "platform/library.h"
#include "platform/paths.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>

namespace mv::platform {
namespace {

using testing::ThrowsMessage;

TEST(FailureCause, TellsWhatTheSystemMeansInTurkish)
{
    // Different numbers may share a sentence: a used-up quota reads like a full disk, and a file
    // in the place of a folder like a missing one.
    const std::pair<int, const char*> known[] = {{ENOSPC, "Disk dolu."},
                                                 {EDQUOT, "Disk dolu."},
                                                 {ENOENT, "Böyle bir dosya ya da klasör yok."},
                                                 {ENOTDIR, "Böyle bir dosya ya da klasör yok."},
                                                 {EACCES, "Erişim izni yok."},
                                                 {EROFS, "Disk salt okunur."},
                                                 {EIO, "Disk okunamıyor ya da yazılamıyor."}};
    for (const auto& [error, cause] : known) {
        EXPECT_EQ(FailureCause(error), cause) << error;
        // The cause must also be found inside longer words. "write: No space left on device" gives
        // "Disk dolu." and the general sentence is dropped.
        EXPECT_EQ(FailureCause(std::string("write: ") + std::strerror(error), "Genel."), cause) << error;
    }
    // EXDEV has no sentence of its own, so the system's words are kept after the general one.
    EXPECT_EQ(FailureCause(EXDEV), std::string("İşletim sistemi işlemi yapamadı.\n") + std::strerror(EXDEV));
}

TEST(FailureCause, KeepsWordsThatTellNoKnownCauseOnASecondLine)
{
    EXPECT_EQ(FailureCause("sqlite3_exec(CREATE TABLE \"objects\" (fid INTEGER)) failed: database or disk is full",
                           "Dosyaya yazılamadı."),
              "Disk dolu.");
    EXPECT_EQ(FailureCause("attempt to write a readonly database", "-"), "Dosya salt okunur.");
    EXPECT_EQ(FailureCause("database disk image is malformed", "-"), "Dosya bozuk.");
    EXPECT_EQ(FailureCause("near \"SELEC\": syntax error", "Veritabanı komutu reddetti."),
              "Veritabanı komutu reddetti.\nnear \"SELEC\": syntax error");
    // Without words there is no second line, not even an empty one.
    EXPECT_EQ(FailureCause("", "Dosyaya yazılamadı."), "Dosyaya yazılamadı.");
}

TEST(FailureCause, NamesTheFileThatCouldNotBeReadOrWritten)
{
    // The folder is missing too, so writing fails as well; in an existing folder it would create
    // the file.
    const std::string missing = test::InSandbox("yok/a.txt");
    EXPECT_THAT([&] { ReadFile(missing); },
                ThrowsMessage<Error>(missing + " okunamadı: Böyle bir dosya ya da klasör yok."));
    EXPECT_THAT([&] { WriteFile(missing, "x"); },
                ThrowsMessage<Error>(missing + " yazılamadı: Böyle bir dosya ya da klasör yok."));
    // Linux lets a folder be opened for reading and refuses only the read itself, and this case
    // has its own sentence.
    EXPECT_THAT([&] { ReadFile(test::InSandbox()); },
                ThrowsMessage<Error>(test::InSandbox() + " okunamadı: Bu bir klasör, dosya değil."));
}

TEST(FailureCause, TellsWhyALibraryDoesNotLoad)
{
    // A library that does not load is no exception: the object is made and keeps the reason.
    EXPECT_EQ(Library(test::InSandbox("yok.so")).Failure(), "Böyle bir dosya ya da klasör yok.");
    const std::string text = test::InSandbox("metin.so");
    // The file exists but is plain text, so the loader's own words, which name the file, stay on
    // the second line.
    WriteFile(text, "metin");
    EXPECT_THAT(Library(text).Failure(),
                testing::AllOf(testing::StartsWith("Dosya yüklenebilecek bir kitaplık değil.\n"),
                               testing::HasSubstr(text)));
}

} // namespace
} // namespace mv::platform
