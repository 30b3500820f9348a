/*
 * Puts translations in force by installing QTranslator objects in the application, and looks texts
 * up through them. Qt asks the translator installed last first and moves on when it answers with a
 * null string, so the order of installation decides which text wins.
 */
#include "platform/translation.h"

#include "platform/paths.h"
#include "platform/qt_text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace mv::platform {

namespace {

// Words of the standard dialogs that the toolkit's Turkish leaves in English, such as the type of a folder in the
// file dialog's list.
class Gaps final : public QTranslator {
public:
    // With no file loaded the base class would answer true, and installTranslator sends no
    // LanguageChange event for an empty translator.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char*, int) const override
    {
        static constexpr struct {
            std::string_view context, source;
            const char16_t* turkish;
        } kWords[] = {
            {"QAbstractFileIconProvider", "Folder", u"Klasör"},
            {"QAbstractFileIconProvider", "File Folder", u"Dosya Klasörü"},
            {"QAbstractFileIconProvider", "Drive", u"Sürücü"},
            {"QAbstractFileIconProvider", "Shortcut", u"Kısayol"},
            {"QAbstractFileIconProvider", "Unknown", u"Bilinmeyen"},
        };
        for (const auto& word : kWords)
            if (context && source && word.context == context && word.source == source)
                return QString::fromUtf16(word.turkish);
        // A null string makes Qt ask the next translator, here the toolkit's own.
        return {};
    }
};

} // namespace

ToolkitTurkish::ToolkitTurkish() : own_(std::make_unique<QTranslator>()), gaps_(std::make_unique<Gaps>())
{
    if (own_->load("qtbase_tr", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(own_.get());
    QCoreApplication::installTranslator(gaps_.get());
}

// Defaulted here because unique_ptr needs the complete QTranslator, whose destructor also takes it
// out of the application.
ToolkitTurkish::~ToolkitTurkish() = default;

LanguageFile::LanguageFile(std::string_view path) : translator_(std::make_unique<QTranslator>())
{
    // Without the existence test, load would answer a missing file by trying shorter names, cut at
    // "_" or ".".
    if (FileExists(path) && translator_->load(ToQt(NativePath(path).native())))
        QCoreApplication::installTranslator(translator_.get());
}

LanguageFile::~LanguageFile() = default;

std::string Translate(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

} // namespace mv::platform
