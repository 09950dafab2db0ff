#pragma once
// Answer buffers handed out through char** by every device family, and by the test families that
// stand in for one: new[]-allocated, zero-terminated copies that the receiver owns and releases
// with UniversalAdapterWrapper::FreeData.

namespace tinyxml2 {
class XMLDocument;
}

namespace Kelvor {
namespace AnswerBuffer {

/** Stores a copy of the text through answer; nothing when answer is null. */
void copy(const char* text, char** answer);
/** Prints the document compactly (no indentation, line breaks or declaration) into a new buffer. */
void print(const tinyxml2::XMLDocument& document, char** answer);
/** Stores an empty element of that name, "<Name/>". */
void emptyElement(const char* name, char** answer);
/** Parses a text into the document; false for a null text or one that does not parse. */
bool parse(tinyxml2::XMLDocument& document, const char* text);

} // namespace AnswerBuffer
} // namespace Kelvor
