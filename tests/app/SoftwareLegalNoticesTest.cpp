#include "app/SettingsManager.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>

namespace {

const char kMissingMark[] = "was not found on the build machine";

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sections of the plain-text notices: each heading (a line underlined with dashes, then the
// file the text comes from) to its text.
std::map<QString, QString> sectionsOf(const QString& text)
{
    static const QRegularExpression heading(QStringLiteral("^(.+)\\n-+\\n(?=From /)"),
                                            QRegularExpression::MultilineOption);
    std::map<QString, QString> sections;
    auto matches = heading.globalMatch(text);
    QString name;
    int start = -1;
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (start >= 0)
            sections[name] = text.mid(start, match.capturedStart() - start).trimmed();
        name = match.captured(1);
        start = match.capturedEnd();
    }
    if (start >= 0)
        sections[name] = text.mid(start).trimmed();
    return sections;
}

bool isPdf(const QByteArray& bytes)
{
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

// The document the licence popup's "Software Legal Notices" button opens holds, on a machine set
// up by scripts/bootstrap, the real notice of every third-party component the program uses.
TEST(SoftwareLegalNotices, DocumentThePopupOpensHoldsTheNoticeOfEveryComponent)
{
    const QString pdfPath =
        SettingsManager::resourceFileUrl(QStringLiteral("3rdPartyLicenses/Software_Legal_Notices.pdf")).toLocalFile();
    const QByteArray pdf = contentsOf(pdfPath);
    ASSERT_TRUE(isPdf(pdf)) << qPrintable(pdfPath) << " is missing or not a PDF";

    const QString text = QString::fromUtf8(contentsOf(QString(pdfPath).replace(".pdf", ".txt")));
    const std::map<QString, QString> sections = sectionsOf(text);
    const char* const components[] = {
        "Qt 5.15: Qt Base (Qt Core, Qt GUI, Qt Widgets, Qt Network, Qt Concurrent, Qt XML)",
        "Qt 5.15: Qt Declarative (Qt QML, Qt Quick, Qt Quick Layouts, Qt Quick Window, Qt QML Models, Qt Labs "
        "Settings)",
        "Qt 5.15: Qt Quick Controls",
        "Qt 5.15: Qt Quick Controls 2 (with Qt Labs Platform)",
        "Qt 5.15: Qt Graphical Effects",
        "Qt 5.15: Qt SVG",
        "Qt 5.15: Qt Translations",
        "JsonCpp",
        "TinyXML",
        "TinyXML-2",
        "libxml2",
        "xxHash",
        "OpenSSL",
        "SQLite",
        "SQLiteC++",
        "libcurl",
        "libzip",
        "Linux-PAM",
        "ConcurrentQueue",
        "Lato fonts",
    };
    for (const char* component : components) {
        const auto section = sections.find(QString::fromUtf8(component));
        ASSERT_NE(section, sections.end()) << "no section for " << component;
        EXPECT_TRUE(section->second.startsWith("From /usr/share/doc/")) << component;
        EXPECT_GT(section->second.size(), 200) << component;
        EXPECT_FALSE(section->second.contains(kMissingMark)) << component << ": " << qPrintable(section->second);
    }
    // Qt's terms are the LGPL version 3, which the reader gets in full.
    const auto lgpl = sections.find(QStringLiteral("Licence text: LGPL-3"));
    ASSERT_NE(lgpl, sections.end());
    EXPECT_TRUE(lgpl->second.contains("GNU LESSER GENERAL PUBLIC LICENSE"));

    // One page for the list and one at least per section: the PDF holds the text laid out.
    const int pages = QString::fromLatin1(pdf.constData(), pdf.size())
                          .count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)")));
    EXPECT_GT(pages, int(sections.size()));
}

// A notice missing on the build machine does not stop the build: the document names it as missing
// and still holds the others, with the licence texts they refer to.
TEST(SoftwareLegalNotices, MissingNoticeIsNamedAndTheDocumentIsStillWritten)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString present = folder.filePath("present-copyright");
    const QString missing = folder.filePath("missing-copyright");
    const QString manifest = folder.filePath("manifest.txt");
    {
        QFile file(present);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Copyright 2020 A. Author\nLicensed under /usr/share/common-licenses/Apache-2.0.\n");
        QFile list(manifest);
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(("# a comment\nPresent part\t" + present + "\nMissing part\t" + missing + "\n").toUtf8());
    }
    const QString pdf = folder.filePath("out/notices.pdf");
    const QString text = folder.filePath("out/notices.txt");
    const QString depfile = folder.filePath("out/notices.d");

    QProcess render;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    render.setProcessEnvironment(environment);
    render.start(TW_LEGAL_NOTICES_RENDER, {manifest, pdf, text, depfile});
    ASSERT_TRUE(render.waitForFinished(60000));
    ASSERT_EQ(render.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().constData();

    EXPECT_TRUE(isPdf(contentsOf(pdf)));
    const std::map<QString, QString> sections = sectionsOf(QString::fromUtf8(contentsOf(text)));
    ASSERT_EQ(sections.count("Present part"), 1u);
    EXPECT_TRUE(sections.at("Present part").contains("Copyright 2020 A. Author"));
    ASSERT_EQ(sections.count("Missing part"), 1u);
    EXPECT_TRUE(sections.at("Missing part").contains(missing + ") " + kMissingMark));
    ASSERT_EQ(sections.count("Licence text: Apache-2.0"), 1u);
    EXPECT_TRUE(sections.at("Licence text: Apache-2.0").contains("Apache License"));

    // The build reruns the generator when a file it read changes.
    const QString rule = QString::fromUtf8(contentsOf(depfile));
    EXPECT_TRUE(rule.startsWith(pdf + ":"));
    EXPECT_TRUE(rule.contains(present));
    EXPECT_TRUE(rule.contains("/usr/share/common-licenses/Apache-2.0"));
    EXPECT_FALSE(rule.contains(missing));
}

} // namespace
