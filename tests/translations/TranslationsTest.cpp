// Each language beside English translates every text of the tree: lupdate scans the source folders
// afresh, so a text added to the code and not yet to the translations is found here. The language's
// source file has each text finished with the plural forms the language has; the compiled file the
// program carries answers each text with the placeholders, markup and accelerators of its source.

#include "TranslationCatalogue.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

using tw::test::keptParts;
using tw::test::readTsFile;
using tw::test::TsMessage;

namespace {

// One test parameter; pluralForms is the exact number of forms each plural text must have in the
// language's source file.
struct Language {
    const char* code;
    int pluralForms;
};

// The languages the program offers beside English, with the number of plural forms of each.
constexpr Language kLanguages[] = {
    {"cs_CZ", 3}, {"de_DE", 2}, {"es_ES", 2}, {"fr_FR", 2}, {"it_IT", 2}, {"ja_JP", 1},
    {"nl_NL", 2}, {"pl_PL", 3}, {"pt_BR", 2}, {"ru_RU", 3}, {"zh_CN", 1}, {"zh_TW", 1},
};

// GoogleTest finds this through the parameter's namespace and prints the code instead of the raw
// bytes of the struct.
void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.code;
}

// Counts that reach every plural form of the languages above.
constexpr int kCounts[] = {0, 1, 2, 3, 4, 5, 11, 12, 21, 22, 25, 101, 1000};

// At most this many faults are named in a failure; the count says how many there are.
constexpr int kNamedFaults = 40;

// Text for the failure message only, with <code> left for the reader to fill in. The run in
// treeMessages builds its own argument list, so a changed option has to be changed in both.
const QString& lupdateCommand()
{
    static const QString command = QStringLiteral("lupdate -locations none -no-obsolete %1 -ts translations/<code>.ts")
                                       .arg(QStringLiteral(TW_TRANSLATED_FOLDERS).split(QLatin1Char(',')).join(' '));
    return command;
}

// The texts of the tree as lupdate finds them in the translated folders, found once per run.
const QVector<TsMessage>& treeMessages()
{
    // The first test to ask runs lupdate, and the others share the result. A failure is therefore
    // recorded in that first test alone; later ones see the empty list and stop at their own size
    // checks.
    static const QVector<TsMessage> messages = [] {
        // The folder is deleted when the lambda returns, so the file has to be read into memory
        // before that.
        QTemporaryDir folder;
        const QString ts = folder.filePath(QStringLiteral("tree.ts"));
        QStringList arguments{QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete")};
        arguments << QStringLiteral(TW_TRANSLATED_FOLDERS).split(QLatin1Char(','));
        arguments << QStringLiteral("-ts") << ts;
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(TW_SOURCE_ROOT));
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(TW_LUPDATE), arguments);
        // A false return covers a program that did not start as well as one still running after 60
        // seconds. The exit code means something only after a normal exit, hence the order.
        if (!lupdate.waitForFinished(60000) || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0) {
            ADD_FAILURE() << "lupdate failed: " << lupdate.readAll().toStdString();
            return QVector<TsMessage>();
        }
        QString error;
        const QVector<TsMessage> found = readTsFile(ts, &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return found;
    }();
    return messages;
}

// Gathers all faults of one kind into a single non-fatal failure, so the reports after it still
// run. With 41 faults it states 41, names 40 and ends with dots.
void reportFaults(const QString& what, const QStringList& faults)
{
    if (faults.isEmpty())
        return;
    ADD_FAILURE() << faults.size() << " " << what.toStdString() << ":\n  "
                  << faults.mid(0, kNamedFaults).join(QStringLiteral("\n  ")).toStdString()
                  << (faults.size() > kNamedFaults ? "\n  ..." : "");
}

class LanguageTranslations : public ::testing::TestWithParam<Language> {
protected:
    QString code() const { return QString::fromLatin1(GetParam().code); }
};

TEST_P(LanguageTranslations, SourceFileFinishesEveryTextOfTheTree)
{
    const QVector<TsMessage>& tree = treeMessages();
    // With few or no texts the loop below would pass without checking much; this stops a scan that
    // found 1000 or fewer.
    ASSERT_GT(tree.size(), 1000) << "lupdate found the texts of the whole interface";

    QString error;
    const QString path = QStringLiteral(TW_SOURCE_ROOT "/translations/") + code() + QStringLiteral(".ts");
    QHash<QString, TsMessage> translated;
    for (const TsMessage& message : readTsFile(path, &error))
        translated.insert(message.key(), message);
    // Checked before any lookup: a file that could not be read gives an empty hash, and every text
    // would be reported missing.
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    // A text can land in several of these lists, except that a missing one has nothing further to
    // check.
    QStringList missing, unfinished, empty, wrongForms;
    for (const TsMessage& source : tree) {
        const auto found = translated.constFind(source.key());
        if (found == translated.cend()) {
            missing << source.describe();
            continue;
        }
        if (found->unfinished)
            unfinished << source.describe();
        // An empty string equals a null QString here, so a single blank plural form is enough to
        // report the text.
        if (found->translations.isEmpty() || found->translations.contains(QString()))
            empty << source.describe();
        // Whether a text is plural is taken from the scanned code, not from the translation file.
        // A plural text with 2 forms in pl_PL is reported, as 3 are due.
        if (source.numerus && found->translations.size() != GetParam().pluralForms)
            wrongForms << QStringLiteral("%1: %2 forms").arg(source.describe()).arg(found->translations.size());
    }
    const QString update = QStringLiteral(" (") + lupdateCommand() + QLatin1Char(')');
    reportFaults(QStringLiteral("texts missing from ") + path + update, missing);
    reportFaults(QStringLiteral("texts unfinished"), unfinished);
    reportFaults(QStringLiteral("texts with an empty translation"), empty);
    reportFaults(QStringLiteral("plural texts without %1 forms").arg(GetParam().pluralForms), wrongForms);
}

TEST_P(LanguageTranslations, CompiledFileKeepsPlaceholdersMarkupAndAccelerators)
{
    const QVector<TsMessage>& tree = treeMessages();
    ASSERT_FALSE(tree.isEmpty());
    QTranslator translator;
    const QString path = QStringLiteral(":/translations/") + code() + QStringLiteral(".qm");
    // The path lies in the Qt resources built into the test program, so this also fails when the
    // language's file was not embedded.
    ASSERT_TRUE(translator.load(path)) << path.toStdString();

    QStringList untranslated, changed;
    for (const TsMessage& source : tree) {
        // The byte arrays are named variables because translate gets bare pointers into them,
        // which must stay valid through all the calls below.
        const QByteArray context = source.context.toUtf8();
        const QByteArray text = source.source.toUtf8();
        const QByteArray comment = source.comment.toUtf8();
        const char* disambiguation = source.comment.isEmpty() ? nullptr : comment.constData();
        QStringList shown;
        if (source.numerus) {
            // The translator picks the form by count but leaves %n in place, so equal forms
            // collapse: Polish yields one text for 1, one for 2 to 4 and 22, and one for 0, 5 or
            // 12.
            for (int count : kCounts)
                shown << translator.translate(context.constData(), text.constData(), disambiguation, count);
            shown.removeDuplicates();
        } else {
            shown << translator.translate(context.constData(), text.constData(), disambiguation);
        }
        // The translator returns a null string for a text it does not know. Comparing its parts as
        // well would report the same text twice.
        if (shown.contains(QString())) {
            untranslated << source.describe();
            continue;
        }
        const tw::test::KeptParts expected = keptParts(source.source);
        // Every plural form is held to the source's parts, so a form for 1 that spells out the
        // number and drops %n counts as changed.
        for (const QString& translation : shown) {
            const tw::test::KeptParts actual = keptParts(translation);
            if (!(actual == expected))
                changed << QStringLiteral("%1 -> \"%2\": %3, source has %4")
                               .arg(source.describe(), translation, actual.toString(), expected.toString());
        }
    }
    reportFaults(QStringLiteral("texts without translation in ") + path, untranslated);
    reportFaults(QStringLiteral("translations that change placeholders, markup or accelerators"), changed);
}

// The language code becomes part of the test name, where GoogleTest accepts only letters, digits
// and underscores; "cs_CZ" fits, a hyphen would not.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageTranslations, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

TEST(KeptParts, FindsWhatATranslationMustKeep)
{
    // The "%" of "50% done" is followed by a space and is no placeholder. Of the ampersands only
    // the one in "&Save" counts, the others being entities or doubled.
    const auto parts = keptParts(QStringLiteral("<b>%2</b> of %L1 at %08x, 50% done &amp; %n more&nbsp;&Save &&"));
    EXPECT_EQ(parts.placeholders, (QStringList{"%08x", "%2", "%L1", "%n"}));
    EXPECT_EQ(parts.tags, (QStringList{"</b>", "<b>"}));
    EXPECT_EQ(parts.entities, (QStringList{"&amp;", "&nbsp;"}));
    EXPECT_EQ(parts.accelerators, 1);

    // Reordered arguments are the same arguments; a lost or doubled one is not.
    EXPECT_EQ(keptParts("%1 von %2"), keptParts("%2 of %1"));
    EXPECT_FALSE(keptParts("%1 von %1") == keptParts("%2 of %1"));
    // A number needs no gap after it, unlike a conversion letter, so the unit may be attached or
    // set apart.
    EXPECT_EQ(keptParts("%1GB"), keptParts("%1 GB"));
    EXPECT_FALSE(keptParts("<b>x</b>") == keptParts("x"));
    EXPECT_EQ(keptParts("Privacy & Security").accelerators, 0);
    EXPECT_EQ(keptParts("%1%").placeholders, QStringList{"%1"});
}

TEST(TsFile, SurvivesWhatIsNotATranslationFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("broken.ts");
    // The three contents fail differently: a document cut off inside an element after a context
    // was opened, a sound document with the wrong root, and no document at all.
    for (const QByteArray& content : {QByteArray("<TS><context><name>A</name><message><source>x"),
                                      QByteArray("<html/>"), QByteArray()}) {
        QFile file(path);
        // Truncating matters because the same path is reused and "<html/>" is shorter than the
        // content before it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        QString error;
        EXPECT_TRUE(readTsFile(path, &error).isEmpty());
        EXPECT_FALSE(error.isEmpty()) << content.toStdString();
    }
    QString error;
    // A file that does not exist fails at opening, before any XML is read.
    EXPECT_TRUE(readTsFile(folder.filePath("missing.ts"), &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
