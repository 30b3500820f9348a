// As much of RTF as explanations need: paragraphs, bold, italic and any letter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mv::platform {

struct TextRun {
    std::string text; // "\n" breaks the line within its paragraph
    bool bold = false;
    bool italic = false;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

using Paragraph = std::vector<TextRun>;

// Bytes above 127, escaped or not, are code page 1254. What is malformed is read as far as it makes sense, and a
// file that is not RTF at all is taken as plain text.
std::vector<Paragraph> ReadRtf(std::string_view bytes);

} // namespace mv::platform
