#include "platform/translation.h"

#include "platform/paths.h"
#include "platform/qt_text.h"

#include <QCoreApplication>
#include <QTranslator>

namespace mv::platform {

LanguageFile::LanguageFile(std::string_view path) : translator_(std::make_unique<QTranslator>())
{
    if (FileExists(path) && translator_->load(ToQt(NativePath(path).native())))
        QCoreApplication::installTranslator(translator_.get());
}

LanguageFile::~LanguageFile() = default;

std::string Translate(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

} // namespace mv::platform
