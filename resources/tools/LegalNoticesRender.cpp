// Writes the software legal notices: the copyright and licence notice of each third-party component,
// as a PDF the licence popup opens and as the same text in plain UTF-8 beside it. The licence
// texts a notice refers to in the common-licenses folder follow the notices, since the reader's
// machine has no such folder. A notice that cannot be read is named as missing; the document is
// still written.
//   tw_legal_notices_render <manifest> <out.pdf> <out.txt> <out.d>
// The manifest holds one "<heading>\t<notice file>" line per component; lines starting with '#'
// are comments. <out.d> lists the files read, for the build to rerun this when one changes.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextListFormat>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

const QString kTitle = QStringLiteral("Software Legal Notices");
const QString kCommonLicenses = QStringLiteral("/usr/share/common-licenses/");
// A notice or licence file is a few hundred kilobytes at most; anything larger is not one.
constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;
constexpr qint64 kMaxManifestSize = 64 * 1024;

struct Section {
    QString heading;
    QString path;
    QString text; // empty when the file could not be read
};

bool readBounded(const QString& path, qint64 limit, QByteArray& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    out = file.read(limit + 1);
    return file.error() == QFile::NoError && out.size() <= limit;
}

bool readManifest(const QString& path, std::vector<Section>& sections)
{
    QByteArray bytes;
    if (!readBounded(path, kMaxManifestSize, bytes))
        return false;
    for (const QString& line : QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != 2 || fields[0].isEmpty() || fields[1].isEmpty())
            return false;
        sections.push_back({fields[0], fields[1], {}});
    }
    return !sections.empty();
}

// The text as written, without the blank lines around it: a first line keeps its indentation.
QString verbatim(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    int start = 0;
    for (int i = 0; i < text.size() && text[i].isSpace(); ++i) {
        if (text[i] == QLatin1Char('\n'))
            start = i + 1;
    }
    return text.mid(start);
}

// Reads each section's file; returns the files read.
QStringList readTexts(std::vector<Section>& sections)
{
    QStringList read;
    for (Section& section : sections) {
        QByteArray bytes;
        if (readBounded(section.path, kMaxFileSize, bytes) && !bytes.isEmpty()) {
            section.text = verbatim(QString::fromUtf8(bytes));
            read << section.path;
        }
    }
    return read;
}

// The common licence texts the notices refer to, once each: "GPL" and "GPL-3" name one file.
std::vector<Section> referencedLicences(const std::vector<Section>& notices)
{
    static const QRegularExpression reference(QRegularExpression::escape(kCommonLicenses) +
                                              QStringLiteral("([A-Za-z0-9][A-Za-z0-9.+_-]*)"));
    std::map<QString, QString> byFile; // canonical file -> name shown
    std::vector<QString> missing;
    for (const Section& notice : notices) {
        auto matches = reference.globalMatch(notice.text);
        while (matches.hasNext()) {
            QString name = matches.next().captured(1);
            while (name.endsWith(QLatin1Char('.')))
                name.chop(1);
            const QString canonical = QFileInfo(kCommonLicenses + name).canonicalFilePath();
            if (canonical.isEmpty()) {
                if (std::find(missing.begin(), missing.end(), name) == missing.end())
                    missing.push_back(name);
                continue;
            }
            byFile.emplace(canonical, QFileInfo(canonical).fileName());
        }
    }
    std::vector<Section> licences;
    for (const auto& [file, name] : byFile)
        licences.push_back({name, file, {}});
    for (const QString& name : missing)
        licences.push_back({name, kCommonLicenses + name, {}});
    return licences;
}

QString missingText(const Section& section)
{
    return QStringLiteral("This notice (%1) was not found on the build machine.").arg(section.path);
}

QString plainText(const std::vector<Section>& notices, const std::vector<Section>& licences, const QString& intro)
{
    QString text = kTitle + QLatin1Char('\n') + QString(kTitle.size(), QLatin1Char('=')) + QStringLiteral("\n\n") +
                   intro + QStringLiteral("\n\n");
    for (const Section& section : notices)
        text += QStringLiteral("  - ") + section.heading + QLatin1Char('\n');
    auto append = [&text](const Section& section, const QString& heading) {
        text += QLatin1Char('\n') + heading + QLatin1Char('\n') + QString(heading.size(), QLatin1Char('-')) +
                QLatin1Char('\n') + QStringLiteral("From ") + section.path + QStringLiteral("\n\n") +
                (section.text.isEmpty() ? missingText(section) : section.text) + QLatin1Char('\n');
    };
    for (const Section& section : notices)
        append(section, section.heading);
    for (const Section& licence : licences)
        append(licence, QStringLiteral("Licence text: ") + licence.heading);
    return text;
}

class DocumentWriter {
public:
    DocumentWriter() : m_cursor(&m_document)
    {
        QFont body = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        body.setPointSizeF(10);
        m_document.setDefaultFont(body);
        // Notices keep their own line breaks and indentation; long addresses still wrap.
        QTextOption option = m_document.defaultTextOption();
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_document.setDefaultTextOption(option);
        m_document.setMetaInformation(QTextDocument::DocumentTitle, kTitle);
    }

    QTextDocument& document() { return m_document; }

    void title(const QString& text)
    {
        QTextCharFormat format;
        format.setFontPointSize(20);
        format.setFontWeight(QFont::Bold);
        QTextBlockFormat block;
        block.setBottomMargin(12);
        m_cursor.setBlockFormat(block);
        m_cursor.insertText(text, format);
    }

    void paragraph(const QString& text)
    {
        QTextBlockFormat block;
        block.setBottomMargin(8);
        m_cursor.insertBlock(block, QTextCharFormat());
        m_cursor.insertText(text);
    }

    void contents(const std::vector<Section>& sections)
    {
        QTextListFormat list;
        list.setStyle(QTextListFormat::ListDisc);
        m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        m_cursor.createList(list);
        for (size_t i = 0; i < sections.size(); ++i) {
            if (i > 0)
                m_cursor.insertBlock();
            m_cursor.insertText(sections[i].heading);
        }
    }

    // A section starts a page: its heading, where its text comes from, then the text as it is.
    void section(const QString& heading, const Section& section)
    {
        QTextBlockFormat headingBlock;
        headingBlock.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        headingBlock.setBottomMargin(4);
        QTextCharFormat headingFormat;
        headingFormat.setFontPointSize(14);
        headingFormat.setFontWeight(QFont::Bold);
        m_cursor.insertBlock(headingBlock, headingFormat);
        m_cursor.insertText(heading);

        QTextBlockFormat sourceBlock;
        sourceBlock.setBottomMargin(10);
        QTextCharFormat sourceFormat;
        sourceFormat.setFontPointSize(8);
        sourceFormat.setForeground(Qt::darkGray);
        m_cursor.insertBlock(sourceBlock, sourceFormat);
        m_cursor.insertText(QStringLiteral("From ") + section.path);

        if (section.text.isEmpty()) {
            m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            m_cursor.insertText(missingText(section));
            return;
        }
        // Notices are laid out in fixed columns. The offscreen platform has no fixed-pitch system
        // font, so fontconfig picks one by its generic name.
        QFont fixed(QStringLiteral("monospace"));
        fixed.setStyleHint(QFont::TypeWriter);
        fixed.setFixedPitch(true);
        fixed.setPointSizeF(8);
        QTextCharFormat mono;
        mono.setFont(fixed);
        m_cursor.insertBlock(QTextBlockFormat(), mono);
        m_cursor.insertText(section.text);
    }

private:
    QTextDocument m_document;
    QTextCursor m_cursor;
};

bool writePdf(QTextDocument& document, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(kTitle);
        pdf.setCreator(QStringLiteral("Tarnwell"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // Without a page size of its own the document is laid out on the writer's pages, with
        // margins and page numbers.
        document.print(&pdf);
    }
    return file.commit();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Make's rule syntax: a space in a name is escaped.
QByteArray depfile(const QString& target, const QStringList& inputs)
{
    auto escaped = [](QString name) { return name.replace(QLatin1Char(' '), QLatin1String("\\ ")).toLocal8Bit(); };
    QByteArray rule = escaped(target) + ':';
    for (const QString& input : inputs)
        rule += " \\\n  " + escaped(input);
    return rule + '\n';
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s manifest out.pdf out.txt out.d\n", argv[0]);
        return 2;
    }
    const QString manifest = QString::fromLocal8Bit(argv[1]);
    const QString pdfPath = QString::fromLocal8Bit(argv[2]);
    const QString textPath = QString::fromLocal8Bit(argv[3]);
    const QString depPath = QString::fromLocal8Bit(argv[4]);

    std::vector<Section> notices;
    if (!readManifest(manifest, notices)) {
        std::fprintf(stderr, "%s: not a list of headings and notice files\n", argv[1]);
        return 1;
    }
    QStringList inputs = readTexts(notices);
    for (const Section& notice : notices) {
        if (notice.text.isEmpty())
            std::fprintf(stderr, "warning: %s not found; the document says so\n", qPrintable(notice.path));
    }
    std::vector<Section> licences = referencedLicences(notices);
    inputs += readTexts(licences);

    const QString intro =
        QStringLiteral("Tarnwell and its libraries use the third-party software listed below. Each section holds the "
                       "copyright and licence notice of one component, followed by the full texts of the licences "
                       "these notices refer to.");

    DocumentWriter writer;
    writer.title(kTitle);
    writer.paragraph(intro);
    writer.contents(notices);
    for (const Section& notice : notices)
        writer.section(notice.heading, notice);
    for (const Section& licence : licences)
        writer.section(QStringLiteral("Licence text: ") + licence.heading, licence);

    if (!QDir().mkpath(QFileInfo(pdfPath).absolutePath()) || !writePdf(writer.document(), pdfPath) ||
        !writeFile(textPath, plainText(notices, licences, intro).toUtf8()) ||
        !writeFile(depPath, depfile(pdfPath, inputs))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
