// The locale helper over folders of translation files, and the language list with its sorting
// proxy over the translations compiled into the program: restoring the saved choice, swapping both
// translators, and skipping a translation without messages.

#include "MessageCapture.h"

#include <app/KeptStoreSnapshot.h>
#include <models/EventItem.h>
#include <models/LanguageListModel.h>
#include <models/LanguageSortingProxyModel.h>
#include <models/LocaleHelper.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QResource>
#include <QSettings>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using bridgeclienttest::MessageCapture;
using Helpers::LocaleHelper;
using Models::LanguageListModel;
using ProxyModels::LanguageSortingProxyModel;

namespace Helpers {

// Lets the tests point the folder listing at temporary folders instead of the translations
// compiled into the program.
struct LocaleHelperProbe {
    static QStringList availableLocales(const QString& folder) { return LocaleHelper::availableLocales(folder); }
};

} // namespace Helpers

namespace {

using Helpers::LocaleHelperProbe;

// Qt finds a message by context, source text and disambiguation together. A mismatch in one of
// them returns the source text, which looks just like English.
const char* const Context = "Models::EventItem";

// Probe for the application's own translator. With no matching message installed it gives back
// "seconds ago".
QString elapsedSeconds()
{
    return QCoreApplication::translate(Context, "seconds ago", "Elapsed event time");
}

// A text of Qt's own German translation.
QString qtCancel()
{
    // Probe for the second translator, Qt's own. Without it the result is the source text
    // "Cancel".
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

TEST(LocaleHelperTest, ListsTheBaseNamesOfTranslationFilesInCaseSensitiveOrder)
{
    QTemporaryDir folder;
    // Each name tests one rule: "de_DE.v2.qm" is cut at its first dot and becomes de_DE,
    // "readme.txt" has the wrong suffix, and the hidden file is left out.
    for (const char* name : {"b_B.qm", "A_A.qm", "de_DE.v2.qm", "readme.txt", ".hidden.qm"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A folder whose name ends in .qm must not be taken for a translation.
    ASSERT_TRUE(QDir(folder.path()).mkdir("x.qm"));
    EXPECT_EQ(LocaleHelperProbe::availableLocales(folder.path()), (QStringList{"A_A", "b_B", "de_DE"}));

    QTemporaryDir empty;
    // With no translation found the list falls back to en_US, and a folder that does not exist is
    // treated like an empty one.
    EXPECT_EQ(LocaleHelperProbe::availableLocales(empty.path()), QStringList{"en_US"});
    EXPECT_EQ(LocaleHelperProbe::availableLocales(empty.filePath("missing")), QStringList{"en_US"});
}

TEST(LocaleHelperTest, SwitchesOnlyToSupportedCodes)
{
    // en_GB is not among the supported codes, so the active name falls back to en_US although the
    // language is the same. The default locale belongs to the whole process.
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    EXPECT_EQ(LocaleHelper::activeName(), "en_US") << "no exact match";
    EXPECT_EQ(LocaleHelper::activeLanguage(), "English");

    MessageCapture messages;
    // The three are refused for different reasons: wrong letter case, a locale not in the table,
    // and no code at all.
    for (const char* refused : {"de_de", "sv_SE", ""}) {
        EXPECT_FALSE(LocaleHelper::setActive(refused)) << refused;
    }
    EXPECT_EQ(messages.warnings.first(), "TWL doesn't support \"de_de\" locale!");
    EXPECT_EQ(QLocale().name(), "en_GB") << "a refused code changes nothing";

    EXPECT_TRUE(LocaleHelper::setActive("de_DE"));
    // A default-constructed QLocale takes the process default, which shows that setActive has
    // replaced it.
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(QLocale().country(), QLocale::Germany);
    EXPECT_TRUE(LocaleHelper::setActive("ja_JP"));
    EXPECT_EQ(LocaleHelper::activeName(), "ja_JP");
    EXPECT_EQ(LocaleHelper::activeLanguage(), QString::fromUtf8("日本語"));
}

TEST(LocaleHelperTest, TablesAreHandedOutAsCopies)
{
    QHash<QString, QString> names = LocaleHelper::supportLanguages();
    EXPECT_EQ(names.size(), 13);
    // The insertion reaches only this caller's hash; the next call still reports 13 languages.
    names.insert("sv_SE", "Svenska");
    EXPECT_EQ(LocaleHelper::supportLanguages().size(), 13);
    EXPECT_EQ(LocaleHelper::supportLocales().value("pt_BR"), QLocale("pt_BR"));
}

// Fixture for the tests that go through QSettings. The organization and application names decide
// where a default-constructed QSettings reads and writes, so they are set before a test saves a
// value or restores a model.
class Languages : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setOrganizationName("kelvor");
        QCoreApplication::setApplicationName("Tarnwell");
    }
    static void save(const QString& value)
    {
        QSettings settings;
        settings.setValue("i18n/language", value);
        // Writes the value to storage before the model under test reads it.
        settings.sync();
    }
    static QString saved() { return QSettings().value("i18n/language").toString(); }
    static QString codeOf(const LanguageListModel& model)
    {
        // The model's row is also the index into the application's locale list. With no row chosen
        // the index is -1, and value() then gives an empty string instead of failing.
        return LocaleHelper::availableAppLocales().value(model.currentIndex());
    }
};

TEST_F(Languages, EveryShippedLocaleHasBothTranslations)
{
    QStringList supported = LocaleHelper::supportLanguages().keys();
    // keys() of a hash come in no fixed order, while the folder listings are sorted, so the
    // comparison needs the sort.
    supported.sort();
    EXPECT_EQ(LocaleHelper::availableAppLocales(), supported);
    EXPECT_EQ(LocaleHelper::availableQtLocales(), supported);
    LanguageListModel model;
    // Checks the model against Qt's rules for item models and aborts the run on a violation.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Building the model selects nothing; a choice comes only from restoring, from the default or
    // from setCurrentIndex.
    EXPECT_EQ(model.currentIndex(), -1);
    // Rows follow the order of the locale codes and not of the names: Deutsch is at row 1 here,
    // but first in the sorting proxy.
    EXPECT_EQ(model.data(model.index(1, 0), LanguageListModel::LanguageNameRole).toString(), "Deutsch");
}

// A language row has no rows under it: a row that answered the list's length for its children
// would make Qt's proxies that filter through children find a match under every row and keep
// every language (and recurse without end when nothing matches).
TEST_F(Languages, ARowHasNoRowsUnderIt)
{
    LanguageListModel model;
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    QSortFilterProxyModel proxy;
    proxy.setRecursiveFilteringEnabled(true);
    proxy.setFilterRole(LanguageListModel::LanguageNameRole);
    proxy.setFilterFixedString("Deutsch");
    proxy.setSourceModel(&model);
    ASSERT_EQ(proxy.rowCount(), 1);
    EXPECT_EQ(proxy.index(0, 0).data(LanguageListModel::LanguageNameRole).toString(), "Deutsch");
    proxy.setFilterFixedString("Klingon");
    EXPECT_EQ(proxy.rowCount(), 0);
}

TEST_F(Languages, RestoresTheSavedLanguageAndInstallsBothTranslators)
{
    save("de_DE");
    LanguageListModel model;
    // Attached before the restore, so that the single change signal it sends is counted.
    QSignalSpy changed(&model, &LanguageListModel::currentIndexChanged);
    ASSERT_TRUE(model.restoreLanguageFromSettings());
    EXPECT_EQ(codeOf(model), "de_DE");
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(QLocale().name(), "de_DE");
    // The next two texts come from different files, so together they show that both translators
    // are in place.
    EXPECT_EQ(elapsedSeconds(), QString::fromUtf8("Sekunden zuvor"));
    EXPECT_EQ(qtCancel(), "Abbrechen");
    EXPECT_EQ(model.currentQtTranslationFilePath(), ":/qt_translations/de_DE.qm");

    // Back to English: the German translators go, the English plural forms come.
    ASSERT_TRUE(model.setCurrentIndex(LocaleHelper::availableAppLocales().indexOf("en_US")));
    // These two texts would read the same with no translator at all, so they prove only that
    // German is gone. The plural forms below prove that the English file is loaded: without it the
    // text would be "2 disk(s)".
    EXPECT_EQ(elapsedSeconds(), "seconds ago");
    EXPECT_EQ(qtCancel(), "Cancel");
    EXPECT_EQ(QCoreApplication::translate("PageArrayDisks", "%n disk(s)", nullptr, 2), "2 disks");
    EXPECT_EQ(QCoreApplication::translate("PageArrayDisks", "%n disk(s)", nullptr, 1), "1 disk");
    // Choosing a row also saves its code, replacing the de_DE written at the start.
    EXPECT_EQ(saved(), "en_US");
}

// An event names its device or array by a translated word and a number: the word as translated
// where the sentence starts with it, in lower case elsewhere, whatever the sentence says before it.
TEST_F(Languages, EventLabelsAreTheTranslatedWordLowerCasedMidSentence)
{
    using Class = EnumTypes::EvtClassType;
    struct Case {
        const char* code;
        const char* midSentence;
        const char* sentenceStart;
        const char* arrayMidSentence;
    };
    const std::vector<Case> cases{
        {"en_US", "SMART has been enabled on device 2.", "Device 0 has been connected.",
         "Consistency check on array 3 started."},
        {"de_DE", "SMART wurde auf gerät 2 aktiviert.", "Gerät 0 wurde angeschlossen.",
         "Konsistenzprüfung von array 3 gestartet."},
        {"fr_FR", "SMART a été activé sur appareil 2.", "Appareil 0 a été connecté.",
         "Vérification de cohérence sur grappe 3 démarrée."},
        // A translated sentence that names the kind itself still gets the whole label.
        {"ja_JP", "デバイス 2 で SMART が有効になりました。", "デバイス 0 が接続されました。",
         "アレイ アレイ 3 の整合性チェックを開始しました。"},
    };
    // Builds an event from the fields its label needs. Device events take their number from
    // adapterID and array events from deviceID, so the device cases pass -1 for the latter.
    const auto description = [](Class evtClass, int code, int adapterID, int deviceID) {
        Models::EventItem event;
        event.setEvtClass(evtClass);
        event.setCode(code);
        event.setAdapterID(adapterID);
        event.setDeviceID(deviceID);
        return event.description();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        save(c.code);
        // A new model has no row selected, so restoring the saved code is a real change in each
        // round.
        LanguageListModel model;
        ASSERT_TRUE(model.restoreLanguageFromSettings());
        // In German the word "Gerät" with adapter 2 becomes "gerät 2" inside the sentence, while
        // the next event, for adapter 0, starts its sentence with "Gerät 0" and keeps the capital.
        EXPECT_EQ(description(Class::EvtClass_ADAPTER, 0, 2, -1), QString::fromUtf8(c.midSentence));
        EXPECT_EQ(description(Class::EvtClass_INTERNAL_BRIDGE, 0, 0, -1), QString::fromUtf8(c.sentenceStart));
        EXPECT_EQ(description(Class::EvtClass_VD, 20, 0, 3), QString::fromUtf8(c.arrayMidSentence));
    }
    // The default locale outlives the test, so it is put back to C for the tests that follow.
    QLocale::setDefault(QLocale::c());
}

// A modified array's new level is named by its text in every language, wherever the language puts
// it in the sentence, and not left as the level's code.
TEST_F(Languages, AModifiedArrayNamesItsNewLevel)
{
    for (const char* code : {"en_US", "de_DE", "pl_PL", "ja_JP", "zh_CN", "zh_TW"}) {
        SCOPED_TRACE(code);
        save(code);
        LanguageListModel model;
        ASSERT_TRUE(model.restoreLanguageFromSettings());
        Models::EventItem event;
        event.setEvtClass(EnumTypes::EvtClassType::EvtClass_VD);
        event.setCode(256);
        event.setDeviceID(1);
        event.setPackageVDName(QStringLiteral("Data"));
        // The only parameter is the level as a number; the description has to turn this 5 into the
        // level's text.
        event.setParams({5});
        // Looked up after the restore, so that the text is in the language of this round.
        const QString level = Models::RangeModel::RAIDTypeDescriptionMap().value(5);
        // value() gives an empty string for a missing key, and the comparison below would then say
        // nothing about the level.
        ASSERT_FALSE(level.isEmpty());
        // The expected text is made from the same translated template, with the quoted array name
        // and the level filled in. The check is therefore about the placeholders and holds
        // whatever order a language puts them in.
        EXPECT_EQ(event.description(),
                  Models::RangeModel::VDEventDescriptionMap().value(256).arg(QStringLiteral("\"Data\""), level));
    }
    QLocale::setDefault(QLocale::c());
}

TEST_F(Languages, SavedValuesThatAreNoCode)
{
    struct Case {
        const char* saved;
        const char* selected;
        bool logged;
    };
    // A saved language name such as "German" is still understood and leads to de_DE without a
    // message. An unknown name and an empty value both fall back to en_US and log a critical
    // message.
    for (const Case& c : {Case{"German", "de_DE", false}, Case{"Klingon", "en_US", true}, Case{"", "en_US", true}}) {
        SCOPED_TRACE(c.saved);
        save(c.saved);
        MessageCapture messages;
        LanguageListModel model;
        // Falling back still counts as a successful restore.
        EXPECT_TRUE(model.restoreLanguageFromSettings());
        EXPECT_EQ(codeOf(model), c.selected);
        EXPECT_EQ(messages.criticals.contains("Can't find language in translation map!"), c.logged);
    }
}

TEST_F(Languages, ChoosingTheCurrentRowOrNoRowChangesNothing)
{
    LanguageListModel model;
    ASSERT_TRUE(model.selectDefaultLanguage());
    // Written after the default was selected, so that saving this selection cannot overwrite the
    // marker. If the marker is still there at the end, the refused calls wrote nothing.
    save("sentinel");
    QSignalSpy changed(&model, &LanguageListModel::currentIndexChanged);
    MessageCapture messages;
    EXPECT_FALSE(model.setCurrentIndex(model.currentIndex()));
    // With 13 languages the valid rows are 0 to 12, so this is the first row past the end.
    EXPECT_FALSE(model.setCurrentIndex(13));
    EXPECT_FALSE(model.setCurrentIndex(-5));
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(saved(), "sentinel") << "nothing was written";
    // Three calls were refused but only two messages logged: choosing the current row again is no
    // error, a row outside the list is.
    EXPECT_EQ(messages.criticals.size(), 2);
}

// Qt's file for English, and for Dutch, which Qt does not translate, holds no messages: it is
// skipped with a warning, and the application's own is installed.
TEST_F(Languages, ATranslationWithoutMessagesIsSkippedWithAWarningAndTheOtherInstalled)
{
    LanguageListModel model;
    MessageCapture messages;
    ASSERT_TRUE(model.selectDefaultLanguage());
    // The summary names the application's file alone, because Qt's English file was skipped.
    EXPECT_TRUE(messages.warnings.contains("Next translations successfully installed: (\":/translations/en_US.qm\")"))
        << messages.warnings.join('|').toStdString();
    // "0" is the message's disambiguation and not a number; the count is 3. The plural form shows
    // that the English file is in use.
    EXPECT_EQ(QCoreApplication::translate("ProgressBar", "%n job(s) failed", "0", 3), "3 jobs failed");

    ASSERT_TRUE(model.setCurrentIndex(LocaleHelper::availableAppLocales().indexOf("nl_NL")));
    EXPECT_TRUE(messages.warnings.contains("Next translations successfully installed: (\":/translations/nl_NL.qm\")"))
        << messages.warnings.join('|').toStdString();
    // Stays English under Dutch, since the skipped Qt file offers no text for it.
    EXPECT_EQ(qtCancel(), "Cancel");
    EXPECT_TRUE(messages.warnings.contains(
        "Seems like translation is empty and can't be loaded: \":/qt_translations/nl_NL.qm\""))
        << messages.warnings.join('|').toStdString();
}

// A translation file that does not load ends the change there: the old translators are gone, the
// one not yet loaded is not installed, and no summary of installed translations is written. Two
// locales are served beside the shipped ones, each with one file that is no translation (and long
// enough not to pass for an empty one) and Qt's German as the other.
TEST_F(Languages, ATranslationThatDoesNotLoadStopsTheChange)
{
    // A shipped file serves as the valid translation, so the only thing wrong in each pair below
    // is the other file.
    QFile german(":/qt_translations/de_DE.qm");
    ASSERT_TRUE(german.open(QIODevice::ReadOnly));
    const QByteArray translation = german.readAll();
    const QByteArray noTranslation("This file was never a compiled translation of any text.");
    // zy_ZY has the broken file on the application's side, zz_ZZ on Qt's side. Both folders get an
    // entry for each code, so that the locale appears in both lists.
    const QByteArray resources = KeptStoreSnapshot::resourceData({{"translations/zy_ZY.qm", noTranslation},
                                                                  {"qt_translations/zy_ZY.qm", translation},
                                                                  {"translations/zz_ZZ.qm", translation},
                                                                  {"qt_translations/zz_ZZ.qm", noTranslation}});
    // Qt does not copy resource data registered from memory, so the byte array has to live until
    // the resource is unregistered.
    const auto data = reinterpret_cast<const uchar*>(resources.constData());
    ASSERT_TRUE(QResource::registerResource(data, "/"));

    struct Case {
        const char* code;
        const char* notLoaded;
        const char* qtCancel; // Qt's German, from whichever translator was installed
    };
    // The application's file is loaded first. For zy_ZY it fails, the Qt file is not installed and
    // the text stays "Cancel". For zz_ZZ it loads, and as its content is Qt's German the text is
    // "Abbrechen" although the Qt file then fails.
    for (const Case& c : {Case{"zy_ZY", ":/translations/zy_ZY.qm", "Cancel"},
                          Case{"zz_ZZ", ":/qt_translations/zz_ZZ.qm", "Abbrechen"}}) {
        SCOPED_TRACE(c.code);
        // Starting from German makes the removal visible: the probes would otherwise read English
        // before and after.
        save("de_DE");
        LanguageListModel model;
        ASSERT_TRUE(model.restoreLanguageFromSettings());
        ASSERT_EQ(elapsedSeconds(), QString::fromUtf8("Sekunden zuvor"));
        const int row = LocaleHelper::availableAppLocales().indexOf(c.code);
        ASSERT_GE(row, 0);
        ASSERT_EQ(LocaleHelper::availableQtLocales().indexOf(c.code), row) << "both folders list the locale";

        MessageCapture messages;
        // The choice itself stands: the row changes and the code is saved even though a file did
        // not load.
        EXPECT_TRUE(model.setCurrentIndex(row));
        EXPECT_EQ(model.currentIndex(), row);
        EXPECT_EQ(saved(), c.code);
        EXPECT_TRUE(messages.warnings.contains(
            QStringLiteral("Translations was not successfully loaded from: \"%1\"").arg(QLatin1String(c.notLoaded))))
            << messages.warnings.join('|').toStdString();
        for (const QString& warning : messages.warnings) {
            EXPECT_FALSE(warning.startsWith("Next translations successfully installed:")) << warning.toStdString();
            EXPECT_FALSE(warning.startsWith("No translations was successfully installed!")) << warning.toStdString();
        }
        // Holds in both rounds, since Qt's German file has no message in the application's
        // context.
        EXPECT_EQ(elapsedSeconds(), "seconds ago") << "the German translators are gone";
        EXPECT_EQ(qtCancel(), QString::fromUtf8(c.qtCancel));
    }
    // Has to happen while the byte array still exists. It also takes the two extra locales out of
    // the lists, which other tests expect to match the supported languages exactly.
    QResource::unregisterResource(data, "/");
    QLocale::setDefault(QLocale::c());
}

TEST_F(Languages, SortingProxyOrdersByNameAndMapsTheChoice)
{
    LanguageListModel model;
    LanguageSortingProxyModel proxy;
    // Connected before the source model is set, because setting it already announces a change.
    QSignalSpy changed(&proxy, &LanguageSortingProxyModel::currentIndexChanged);
    proxy.setSourceModel(&model);
    EXPECT_EQ(changed.size(), 1);
    // No choice in the model stays no choice in the proxy.
    EXPECT_EQ(proxy.currentIndex(), -1);
    QStringList names;
    for (int row = 0; row < proxy.rowCount(); ++row) {
        names << proxy.get(row, "languageName").toString();
    }
    EXPECT_LT(names.indexOf("Deutsch"), names.indexOf("English"));
    EXPECT_EQ(names.first(), "Deutsch");

    const int english = names.indexOf("English");
    // Takes a row of the sorted proxy, which is mapped to the model's row before the choice is
    // made; the two orders differ.
    proxy.setCurrentIndex(english);
    EXPECT_EQ(codeOf(model), "en_US");
    EXPECT_EQ(proxy.currentIndex(), english);
    EXPECT_EQ(changed.size(), 2) << "the model's change is the proxy's";
    // Taking the choice back is not possible: -1 is ignored and English stays.
    proxy.setCurrentIndex(-1);
    EXPECT_EQ(codeOf(model), "en_US");

    MessageCapture messages;
    // A source that is no language list is reported once as critical when it is set. A later
    // choice is then ignored with a warning, and the index stays -1.
    QStringListModel other;
    LanguageSortingProxyModel wrong;
    wrong.setSourceModel(&other);
    EXPECT_EQ(messages.criticals.size(), 1);
    wrong.setCurrentIndex(0);
    EXPECT_EQ(wrong.currentIndex(), -1);
    EXPECT_EQ(messages.warnings.size(), 1);
}

} // namespace
