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

// `source` itself when no language file has it.
std::string Translate(const char* context, const char* source);

} // namespace mv::platform
