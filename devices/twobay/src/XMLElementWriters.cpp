/*
 * Converts wide text to UTF-8 and gives the XML generators their common steps for adding elements
 * and printing documents.
 */
#include "devices/twobay/XMLElementWriters.h"

namespace Kelvor {

std::string utf8FromWide(const std::wstring& text)
{
    std::string out;
    // A lower bound only: characters from 0x80 on take two to four bytes, and the string grows as
    // needed.
    out.reserve(text.size());
    for (wchar_t character : text) {
        // wchar_t is signed here: a negative value is as invalid as a surrogate.
        const int64_t signedCode = static_cast<int64_t>(character);
        uint32_t code = static_cast<uint32_t>(signedCode);
        // Surrogates and values past the Unicode range have no valid UTF-8 form and become the
        // replacement character U+FFFD.
        if (signedCode < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            code = 0xFFFD;
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            // 0xE9 becomes C3 A9: the top bits go into the lead byte, the low six into the next.
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            // 0x1F600 becomes F0 9F 98 80.
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

tinyxml2::XMLElement* addChildGroup(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent, const char* name)
{
    // A null parent gives null back before an element is created.
    if (!parent)
        return nullptr;
    return static_cast<tinyxml2::XMLElement*>(parent->InsertEndChild(document.NewElement(name)));
}

std::string printXMLToString(const tinyxml2::XMLDocument& document)
{
    // Without a file the printer writes to memory; true selects the compact form without line
    // breaks.
    tinyxml2::XMLPrinter printer(nullptr, true);
    document.Print(&printer);
    // The text belongs to the printer, so it is copied into the returned string before the printer
    // goes.
    return printer.CStr();
}

std::string emptyXMLDocument(const char* name)
{
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewElement(name));
    return printXMLToString(document);
}

} // namespace Kelvor
