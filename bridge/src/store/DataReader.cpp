/*
 * Loads tables from an XML store file and changes single rows in it. Each operation runs openLink,
 * which takes the lock and parses the file into m_doc, then works on that tree through XPath or
 * child links, and ends with closeLink. Changes go through saveLink before the lock is released,
 * so reading, changing and replacing the file form one cycle. getTable copies the rows into
 * memory; updateData, addNode and deleteNode read the file afresh rather than trusting such a
 * copy.
 */
#include "DataReader.h"

#include "log/Log.h"
#include "platform/Clock.h"
#include "platform/FileIdentity.h"
#include "platform/Paths.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const xmlChar* X(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}
const xmlChar* X(const std::string& text)
{
    // The pointer belongs to the string and is valid just as long as the string lives.
    return X(text.c_str());
}

bool exists(const std::string& path)
{
    // lstat looks at the entry itself, so even a dangling link counts as existing: initFile then
    // creates nothing there and readStore refuses it.
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

std::string textOf(xmlNode* node)
{
    // libxml2 returns an allocated copy of the text of the node and its descendants, which is why
    // it is freed here.
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
}

// Replaces an element's content by the value as plain text: "&" and "<" are escaped on output
// rather than read as markup.
void setText(xmlNode* node, const std::string& value)
{
    xmlNodeSetContent(node, nullptr);
    xmlNodeAddContent(node, X(value));
}

// The two elements must match what callers ask for: getTable loads "root/BGASchedules", and
// addNode looks for "BGASchedules" directly under the root. The caller frees the document.
xmlDoc* emptyScheduleDocument()
{
    xmlDoc* doc = xmlNewDoc(X("1.0"));
    xmlNode* root = xmlNewDocNode(doc, nullptr, X("root"), nullptr);
    xmlDocSetRootElement(doc, root);
    xmlNewChild(root, nullptr, X("BGASchedules"), nullptr);
    return doc;
}

// Writes the document beside `path` and renames it over, keeping the old file's mode (a new
// file is owner-only).
bool saveAtomically(xmlDoc* doc, const std::string& path)
{
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(doc, &text, &size, nullptr);
    if (!text)
        return false;
    mode_t mode = 0600;
    struct stat old {};
    if (stat(path.c_str(), &old) == 0)
        mode = old.st_mode & 07777;
    // The temporary file lies in the same folder because rename replaces a file in one step only
    // within one file system. Readers see the old store or the new one, not a half-written one.
    std::string temp = path + ".XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    bool ok = fd != -1;
    if (ok) {
        const char* data = reinterpret_cast<const char*>(text);
        size_t left = static_cast<size_t>(size);
        // write may take less than it was offered: with 100 bytes left and 60 written, the next
        // round starts 60 bytes further on with 40 left. A result of 0 counts as failure, which
        // keeps the loop from spinning.
        while (ok && left > 0) {
            const ssize_t written = write(fd, data, left);
            if (written < 0 && errno == EINTR)
                continue;
            ok = written > 0;
            data += ok ? written : 0;
            left -= ok ? static_cast<size_t>(written) : 0;
        }
        // The data must reach the disk before the rename; otherwise a crash could leave the
        // store's name on a file with missing content.
        ok = ok && fchmod(fd, mode) == 0 && fsync(fd) == 0;
        // close stands first in the expression so that the descriptor is closed even after an
        // earlier failure.
        ok = close(fd) == 0 && ok;
        ok = ok && rename(name.data(), path.c_str()) == 0;
        if (!ok)
            unlink(name.data());
    }
    xmlFree(text);
    return ok;
}

// A reference on the shared debug log for one operation.
struct LogReference {
    Log& log = Log::getLog();
    LogReference() = default;
    LogReference(const LogReference&) = delete;
    LogReference& operator=(const LogReference&) = delete;
    ~LogReference() { Log::clear(); }
};

// Failures are traced into the open line of `log` when one is given.
xmlXPathObject* evaluate(xmlDoc* doc, const std::string& expression, xmlXPathContext** context, Log* log = nullptr)
{
    *context = xmlXPathNewContext(doc);
    if (!*context) {
        if (log)
            log->writeFormatInfo("xml path context error");
        return nullptr;
    }
    // The context is handed out even when the expression fails, so callers pass both pointers to
    // release in either case.
    xmlXPathObject* result = xmlXPathEvalExpression(X(expression), *context);
    if (!result && log)
        log->writeFormatInfo("xml path parse error");
    return result;
}

// No store of ours comes near this; anything larger is not one.
constexpr off_t kMaxStoreSize = 8 * 1024 * 1024;

// The outcome decides what openLink does: Missing yields a document without a root, Refused leaves
// the entry alone, and Damaged has the file moved aside. A file that was Read but does not parse
// is treated as damaged too.
enum class StoreFile { Read, Missing, Refused, Damaged };

// Reads the store into memory without following a link and without blocking on a FIFO: only a
// regular file of bounded size is read.
StoreFile readStore(const std::string& path, std::string* text)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // A link fails with ELOOP because of O_NOFOLLOW and is therefore Refused; just a path that
    // does not exist is Missing.
    if (fd == -1)
        return errno == ENOENT ? StoreFile::Missing : StoreFile::Refused;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return StoreFile::Refused;
    }
    // Exactly 8388608 bytes are still accepted. The loop checks again, since the size seen here
    // can be outdated by the time the data is read.
    if (info.st_size > kMaxStoreSize) {
        close(fd);
        return StoreFile::Damaged;
    }
    text->clear();
    char chunk[65536];
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof(chunk));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        text->append(chunk, static_cast<size_t>(got));
        if (text->size() > static_cast<size_t>(kMaxStoreSize)) {
            close(fd);
            return StoreFile::Damaged; // grew past the bound while it was read
        }
    }
    close(fd);
    return StoreFile::Read;
}

// The parsed store, or nullptr when it is not well-formed XML with a root element.
xmlDoc* parseStore(const std::string& text, const std::string& path)
{
    // No network access and no error chatter: a damaged file is handled by the caller.
    xmlDoc* doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), path.c_str(), nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // A document without a root element has no place for a table, so it is reported like one that
    // failed to parse.
    if (doc && !xmlDocGetRootElement(doc)) {
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    return doc;
}

// Moves a damaged store aside under a name of its own, never over another file; the name, or
// empty when it could not be moved.
std::string keepAside(const std::string& path)
{
    const time_t seconds = std::chrono::system_clock::to_time_t(platform::Clock::current().now());
    struct tm local {};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", &local);
    // The first try has no suffix, later ones end in "-1" to "-99". RENAME_NOREPLACE reports a
    // taken name as EEXIST instead of overwriting it; another error would not go away with a new
    // name, so it ends the search.
    for (int n = 0; n < 100; ++n) {
        const std::string aside = path + ".damaged-" + stamp + (n ? "-" + std::to_string(n) : std::string());
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return aside;
        if (errno != EEXIST)
            break;
    }
    return std::string();
}

// Accepts null for either pointer, as evaluate can leave one or both unset.
void release(xmlXPathObject* result, xmlXPathContext* context)
{
    if (result)
        xmlXPathFreeObject(result);
    if (context)
        xmlXPathFreeContext(context);
}

} // namespace

DataReader::DataReader(const std::string& path, int) : m_path(path), m_lock(path + ".lock")
{
    m_storageType = STORAGE_TYPE_XML;
    initFile();
}

DataReader::~DataReader()
{
    // Frees a document and releases a lock still held; after a finished operation there is nothing
    // left to do.
    closeLink();
}

void DataReader::initFile()
{
    const platform::AdministratorFileRights system; // the store is the machine's, in a system folder
    if (exists(m_path))
        return;
    const size_t slash = m_path.rfind('/');
    // For a path such as "/db.xml" the slash is at position 0 and there is no folder to create.
    if (slash != std::string::npos && slash > 0)
        platform::Paths::makeDirs(m_path.substr(0, slash));
    // O_EXCL lets one creator win: if the name has appeared since the check above, open fails and
    // the other file is left untouched.
    const int fd = open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd == -1)
        return;
    close(fd);
    xmlDoc* doc = emptyScheduleDocument();
    // The placeholder is empty and would not parse as XML, so it is removed when the real content
    // cannot replace it.
    if (!saveAtomically(doc, m_path))
        unlink(m_path.c_str());
    xmlFreeDoc(doc);
}

// Returns with the lock requested and m_doc set, or null if no usable store could be read. Every
// caller must end with closeLink on each path, since that frees the document and lets other
// processes in.
void DataReader::openLink()
{
    std::string text;
    StoreFile file = StoreFile::Missing;
    {
        const platform::AdministratorFileRights system; // the store is the machine's, in a system folder
        m_lock.lock();
        // A store that vanished is recreated with its empty table, so appends find it again.
        if (!exists(m_path))
            initFile();
        // Checked again because initFile reports no result; if it failed, the state stays Missing.
        if (exists(m_path))
            file = readStore(m_path, &text);
    }
    if (file == StoreFile::Missing) {
        // With no root element, getTable finds no rows and addNode finds no table to append to.
        m_doc = xmlNewDoc(X("1.0"));
        return;
    }
    if (file == StoreFile::Read)
        m_doc = parseStore(text, m_path);
    if (m_doc)
        return;
    const LogReference reference;
    Log& log = reference.log;
    log.startLine(Log::util, "DataReader::openLink");
    if (file == StoreFile::Refused) {
        // A link, FIFO or folder where the store belongs is not ours to read or move.
        log.writeFormatInfo("store %s is not a regular file: not read", m_path.c_str());
        log.endLine();
        return;
    }
    // Damaged: kept aside for inspection, and a new empty store takes its place, so the table
    // works again instead of failing every change.
    std::string aside;
    {
        const platform::AdministratorFileRights system;
        // The damaged file has to move first, because initFile does nothing while the path exists.
        // The lock taken above covers the move and the new file.
        aside = keepAside(m_path);
        if (!aside.empty()) {
            initFile();
            file = readStore(m_path, &text);
        }
    }
    if (aside.empty()) {
        log.writeFormatInfo("store %s is damaged and could not be moved aside", m_path.c_str());
        log.endLine();
        return;
    }
    log.writeFormatInfo("store %s is damaged: kept as %s, a new empty store started", m_path.c_str(), aside.c_str());
    log.endLine();
    if (file == StoreFile::Read)
        m_doc = parseStore(text, m_path);
}

void DataReader::closeLink()
{
    // Resetting the pointer makes a second call harmless and lets the next openLink tell a fresh
    // parse from a failed one.
    if (m_doc) {
        xmlFreeDoc(m_doc);
        m_doc = nullptr;
    }
    const platform::AdministratorFileRights system;
    m_lock.unlock();
}

// Call it between openLink and closeLink, so that the lock covers the rename. Without a document
// it returns false and leaves the file alone.
bool DataReader::saveLink()
{
    const platform::AdministratorFileRights system;
    return m_doc && saveAtomically(m_doc, m_path);
}

DataTable* DataReader::getTable(const std::string& tablePath, const std::set<std::string>& keyColumns)
{
    auto* table = new DataTable(this, tablePath);
    // Comes before this method's own log line is opened, because openLink may write a complete
    // line itself.
    openLink();
    const LogReference reference;
    Log& log = reference.log;
    log.startLine(Log::util, "DataReader::getTable");
    log.writeFormatInfo("table Name : %s\n", tablePath.c_str());
    if (m_doc && m_storageType == STORAGE_TYPE_XML && tablePath.size() < 1023) {
        xmlXPathContext* context = nullptr;
        // The leading slash anchors the path at the document: "root/BGASchedules" becomes
        // "/root/BGASchedules".
        xmlXPathObject* found = evaluate(m_doc, "/" + tablePath, &context, &log);
        if (found && found->nodesetval && found->nodesetval->nodeNr > 0) {
            log.writeFormatInfo("node num found : %d\n", found->nodesetval->nodeNr);
            for (int i = 0; i < found->nodesetval->nodeNr; ++i) {
                xmlNode* tableNode = found->nodesetval->nodeTab[i];
                if (tableNode->type != XML_ELEMENT_NODE)
                    continue;
                log.writeFormatInfo("node loop : %d\n", i);
                for (xmlNode* rowNode = tableNode->children; rowNode; rowNode = rowNode->next) {
                    // Skips the whitespace between rows as well as empty row elements.
                    if (!rowNode->children)
                        continue;
                    DataKey key;
                    auto* row = new DataRow(table);
                    for (xmlNode* column = rowNode->children; column; column = column->next) {
                        // An empty column element gets no entry in the row, and looking it up
                        // later gives the empty text just the same.
                        if (column->type != XML_ELEMENT_NODE || !column->children)
                            continue;
                        const std::string name = reinterpret_cast<const char*>(column->name);
                        const std::string value = textOf(column);
                        // A key column goes into both the key and the row, so the row still holds
                        // all its filled columns.
                        if (keyColumns.count(name))
                            key.setValue(name, value);
                        row->setValue(name, value);
                    }
                    table->addRow(key, row);
                }
            }
        }
        release(found, context);
    }
    // The lock ends here, so the returned table is a snapshot that other processes' later saves do
    // not reach.
    closeLink();
    log.writeFormatInfo("table row count : %d\n", table->getRowCount());
    log.endLine();
    return table;
}

// Finds the stored row through the first key column in name order, searching the whole document
// for elements of that name. Null arguments, an unchanged row or a key without columns return
// false before the lock is taken.
bool DataReader::updateData(DataTable* table, const DataKey* key, DataRow* row)
{
    if (!table || !key || !row || !row->isChanged() || key->getItemNameList().empty())
        return false;
    openLink();
    const std::string keyName = *key->getItemNameList().begin();
    const std::string keyValue = key->getValueByName(keyName);
    if (m_doc && keyName.size() < 1022) {
        xmlXPathContext* context = nullptr;
        xmlXPathObject* found = evaluate(m_doc, "//" + keyName, &context);
        if (found && found->nodesetval) {
            for (int i = 0; i < found->nodesetval->nodeNr; ++i) {
                xmlNode* node = found->nodesetval->nodeTab[i];
                // Values are compared as exact text: a key of "123" does not match a stored
                // "0123".
                if (node->type != XML_ELEMENT_NODE || textOf(node) != keyValue)
                    continue;
                // The matched element is itself a column, so its parent is the row and the
                // parent's children are the columns. Changed names overwrite elements already
                // present; no element is added.
                for (xmlNode* column = node->parent ? node->parent->children : nullptr; column; column = column->next) {
                    if (column->type != XML_ELEMENT_NODE)
                        continue;
                    const std::string name = reinterpret_cast<const char*>(column->name);
                    if (row->getUpdateItemNameList().count(name))
                        setText(column, row->getValueByName(name));
                }
                // Just the first matching row is changed.
                break;
            }
        }
        release(found, context);
    }
    const bool saved = saveLink();
    closeLink();
    return saved;
}

// Takes the table's element name, not its path, and appends to the first child of the root with
// that name.
bool DataReader::addNode(const std::string& tableElement, const std::string& rowElement, DataRow* row)
{
    if (!row)
        return false;
    openLink();
    bool appended = false;
    xmlNode* root = m_doc ? xmlDocGetRootElement(m_doc) : nullptr;
    for (xmlNode* child = root ? root->children : nullptr; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE || tableElement != reinterpret_cast<const char*>(child->name))
            continue;
        xmlNode* rowNode = xmlNewChild(child, nullptr, X(rowElement), nullptr);
        // xmlNewTextChild escapes "&" and "<" in the value, which xmlNewChild would not do for
        // "&".
        for (const std::string& name : row->getUpdateItemNameList())
            xmlNewTextChild(rowNode, nullptr, X(name), X(row->getValueByName(name)));
        appended = true;
        break;
    }
    // If the table element is absent, the file is not rewritten and the result is false.
    const bool saved = appended && saveLink();
    closeLink();
    return saved;
}

// Removes at most one row: the first `rowElement` with a `keyColumn` child whose text equals the
// key's value exactly. With no match the file stays as it is and the result is false.
bool DataReader::deleteNode(const std::string& rowElement, const std::string& keyColumn, const DataKey& key)
{
    openLink();
    bool deleted = false;
    const std::string keyValue = key.getValueByName(keyColumn);
    if (m_doc && rowElement.size() < 1022) {
        xmlXPathContext* context = nullptr;
        xmlXPathObject* found = evaluate(m_doc, "//" + rowElement, &context);
        if (found && found->nodesetval) {
            for (int i = 0; i < found->nodesetval->nodeNr && !deleted; ++i) {
                xmlNode* node = found->nodesetval->nodeTab[i];
                if (node->type != XML_ELEMENT_NODE)
                    continue;
                for (xmlNode* child = node->children; child; child = child->next) {
                    if (child->type == XML_ELEMENT_NODE && keyColumn == reinterpret_cast<const char*>(child->name) &&
                        textOf(child) == keyValue) {
                        // xmlFreeNode does not detach a node, so unlinking comes first; otherwise
                        // the tree would keep pointing at freed memory. The break is needed as
                        // well, because `child` was part of the freed row.
                        xmlUnlinkNode(node);
                        xmlFreeNode(node);
                        deleted = true;
                        break;
                    }
                }
            }
        }
        release(found, context);
    }
    const bool saved = deleted && saveLink();
    closeLink();
    return saved;
}
