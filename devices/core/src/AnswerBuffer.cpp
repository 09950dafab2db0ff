/*
 * Builds the text answers of the bridge calls as zero-terminated new[] buffers, which the receiver
 * must release with delete[], as UniversalAdapterWrapper::FreeData does. It also parses such texts
 * back.
 */
#include "devices/core/AnswerBuffer.h"

#include <tinyxml2.h>

#include <cstring>

namespace Kelvor {
namespace AnswerBuffer {

namespace {

// The extra byte holds the terminator, so a length of 0 still yields a valid empty text.
void copyBytes(const char* text, std::size_t length, char** answer)
{
    char* buffer = new char[length + 1];
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    *answer = buffer;
}

} // namespace

void copy(const char* text, char** answer)
{
    if (!answer || !text) {
        return;
    }
    copyBytes(text, std::strlen(text), answer);
}

void print(const tinyxml2::XMLDocument& document, char** answer)
{
    if (!answer) {
        return;
    }
    // No file and compact mode: the text goes to memory without line breaks or indentation.
    tinyxml2::XMLPrinter printer(nullptr, true);
    document.Print(&printer);
    // CStrSize counts the terminating zero.
    const int size = printer.CStrSize();
    // For <Adapters/> the size is 12, so 11 characters are copied and copyBytes adds the
    // terminator again.
    copyBytes(printer.CStr(), size > 0 ? static_cast<std::size_t>(size - 1) : 0, answer);
}

void emptyElement(const char* name, char** answer)
{
    if (!answer || !name) {
        return;
    }
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewElement(name));
    print(document, answer);
}

bool parse(tinyxml2::XMLDocument& document, const char* text)
{
    return text && document.Parse(text) == tinyxml2::XML_SUCCESS;
}

} // namespace AnswerBuffer
} // namespace Kelvor
