#pragma once

#include <memory>
#include <string>
#include <string_view>

class QTranslator;

namespace mv::platform {

// While it lives, the translations of a Qt .qm file are in force. A missing or damaged file changes nothing.
class LanguageFile {
public:
    explicit LanguageFile(std::string_view path);
    ~LanguageFile();

private:
    std::unique_ptr<QTranslator> translator_;
};

// While it lives, the toolkit's standard dialogs speak Turkish: its own translations, and the few words of those
// dialogs that they lack. Without its translation files the dialogs stay English, as the toolkit ships them.
class ToolkitTurkish {
public:
    ToolkitTurkish();
    ~ToolkitTurkish();

private:
    std::unique_ptr<QTranslator> own_;
    std::unique_ptr<QTranslator> gaps_;
};

// `source` itself when no language file has it.
std::string Translate(const char* context, const char* source);

} // namespace mv::platform
