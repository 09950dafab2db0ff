// Texts are keyed by context, source and comment, and follow the installed translator from the
// next lookup on. The fixtures vocabulary_fr.qm and vocabulary_de.qm are built from translations/.

#include "LocaleScope.h"

#include <vocabulary/RangeModel.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <memory>
#include <thread>

using Models::RangeModel;
using E = EnumTypes;

namespace {

class VocabularyTranslation : public ::testing::Test {
protected:
    void install()
    {
        m_translator = std::make_unique<QTranslator>();
        ASSERT_TRUE(m_translator->load(QStringLiteral(TW_VOCABULARY_TEST_QM))) << TW_VOCABULARY_TEST_QM;
        ASSERT_TRUE(QCoreApplication::installTranslator(m_translator.get()));
    }
    void remove()
    {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    // A further translator, installed over the others until the test ends.
    QTranslator* installAlso(const char* qm)
    {
        m_others.push_back(std::make_unique<QTranslator>());
        QTranslator* translator = m_others.back().get();
        EXPECT_TRUE(translator->load(QString::fromUtf8(qm))) << qm;
        EXPECT_TRUE(QCoreApplication::installTranslator(translator));
        return translator;
    }
    void TearDown() override
    {
        if (m_translator)
            remove();
        for (auto& other : m_others)
            QCoreApplication::removeTranslator(other.get());
    }

    LocaleScope m_locale{LocaleScope::english()};
    std::unique_ptr<QTranslator> m_translator;
    std::vector<std::unique_ptr<QTranslator>> m_others;
};

TEST_F(VocabularyTranslation, NextLookupFollowsTheLanguage)
{
    const QMap<int, QString> before = RangeModel::RAIDTypeDescriptionMap();
    EXPECT_EQ(RangeModel::raidDescription(E::RAIDType::RAID_1), "RAID 1");

    install();
    EXPECT_EQ(RangeModel::raidDescription(E::RAIDType::RAID_1), "RAID 1 (miroir)");
    EXPECT_EQ(RangeModel::raidDescriptionList({E::RAIDType::RAID_0, E::RAIDType::RAID_1, static_cast<E::RAIDType>(2)}),
              QStringList({"RAID 0", "RAID 1 (miroir)", "Indéfini"}));
    EXPECT_EQ(RangeModel::errorDescription(E::ErrorType::Error_NoError), "Aucune erreur.");
    EXPECT_EQ(RangeModel::EvtClassTypeDescriptionMap().value(10), "Mémoire flash");
    EXPECT_EQ(RangeModel::HDEventDescriptionMap().value(0), "Le disque %1 est hors ligne.");
    EXPECT_EQ(RangeModel::sizeStr(1500), "1.5 Ko");
    EXPECT_EQ(before.value(1), "RAID 1") << "a map taken earlier keeps its texts";

    remove();
    EXPECT_EQ(RangeModel::raidDescription(E::RAIDType::RAID_1), "RAID 1");
    EXPECT_EQ(RangeModel::raidDescription(static_cast<E::RAIDType>(2)), "Undefined");
}

TEST_F(VocabularyTranslation, ReverseLookupUsesTheLanguageOfTheCall)
{
    const QString english = RangeModel::raidDescription(E::RAIDType::RAID_1);
    install();
    EXPECT_EQ(int(RangeModel::raidByTag(english)), -1);
    EXPECT_EQ(RangeModel::raidByTag("RAID 1 (miroir)"), E::RAIDType::RAID_1);
    // Spelled alike in both languages: still found.
    EXPECT_EQ(RangeModel::raidByTag("RAID 5"), E::RAIDType::RAID_5);
    EXPECT_EQ(int(RangeModel::raidByTag("Indéfini")), -1);
    remove();
    EXPECT_EQ(int(RangeModel::raidByTag("RAID 1 (miroir)")), -1);
}

TEST_F(VocabularyTranslation, TextsThatDifferOnlyByCommentStayApart)
{
    install();
    // "Fast" carries a comment of its own: it takes the translation entered under that comment, not
    // the one entered under the comment of the other rows of its table.
    EXPECT_EQ(RangeModel::initDescriptionList(), QStringList({"Rapide", "Premier plan", "Background", "None"}));
    EXPECT_EQ(RangeModel::initByTag("Rapide"), E::InitType::Init_Quick);
    EXPECT_EQ(int(RangeModel::initByTag("Vite")), -1);

    // One source text, three comments, three wordings.
    const QMap<int, QString> misc = RangeModel::MiscEventDescriptionMap();
    EXPECT_EQ(misc.value(256), "Demande de modification (bouton Alder).");
    EXPECT_EQ(misc.value(512), "Demande de modification (bouton Birch).");
    EXPECT_EQ(misc.value(522), "Demande de modification (bouton Cedar).");
    EXPECT_EQ(misc.value(261), "Request to modify configuration.");

    // Plain rows are the same in every language.
    EXPECT_EQ(RangeModel::EvtClassTypeDescriptionMap().value(128), "Bridge");
    EXPECT_EQ(RangeModel::OEMTypeDescriptionMap().value(9), "NXP version");
}

TEST_F(VocabularyTranslation, EveryLookupBuildsItsMapUnderTheTranslatorsInForce)
{
    // Nothing is kept: two calls never share a map.
    const QMap<int, QString> english = RangeModel::HDEventDescriptionMap();
    EXPECT_FALSE(english.isSharedWith(RangeModel::HDEventDescriptionMap()));

    install();
    const QMap<int, QString> french = RangeModel::HDEventDescriptionMap();
    EXPECT_FALSE(french.isSharedWith(english));
    EXPECT_EQ(french.value(0), "Le disque %1 est hors ligne.");

    // The latest translator wins where it has a row; the others still answer for the rest.
    QTranslator* german = installAlso(TW_VOCABULARY_TEST_DE_QM);
    EXPECT_EQ(RangeModel::EventDescriptionMap(E::EvtClassType::EvtClass_HD).value(0), "Die Festplatte %1 ist offline.");
    EXPECT_EQ(RangeModel::raidDescription(E::RAIDType::RAID_1), "RAID 1 (Spiegelung)");
    EXPECT_EQ(RangeModel::errorDescription(E::ErrorType::Error_NoError), "Aucune erreur.");

    QCoreApplication::removeTranslator(german);
    EXPECT_EQ(RangeModel::HDEventDescriptionMap().value(0), "Le disque %1 est hors ligne.");
    EXPECT_EQ(RangeModel::raidByTag("RAID 1 (miroir)"), E::RAIDType::RAID_1);

    remove();
    EXPECT_EQ(RangeModel::HDEventDescriptionMap(), english);
}

TEST_F(VocabularyTranslation, ReloadingAnInstalledTranslatorAppliesAtTheNextLookup)
{
    install();
    EXPECT_EQ(RangeModel::raidDescription(E::RAIDType::RAID_1), "RAID 1 (miroir)");
    // Loading into an installed translator only posts the language change: the next lookup reads
    // the new texts before that change is delivered.
    ASSERT_TRUE(m_translator->load(QStringLiteral(TW_VOCABULARY_TEST_DE_QM)));
    EXPECT_EQ(RangeModel::raidDescription(E::RAIDType::RAID_1), "RAID 1 (Spiegelung)");
    EXPECT_EQ(RangeModel::HDEventDescriptionMap().value(0), "Die Festplatte %1 ist offline.");
}

TEST_F(VocabularyTranslation, AnotherThreadReadsTheLanguageInForce)
{
    EXPECT_EQ(RangeModel::raidDescription(E::RAIDType::RAID_1), "RAID 1");
    install();
    QString fromWorker;
    std::thread worker([&] { fromWorker = RangeModel::raidDescription(E::RAIDType::RAID_1); });
    worker.join();
    EXPECT_EQ(fromWorker, "RAID 1 (miroir)");
    EXPECT_EQ(RangeModel::raidDescription(E::RAIDType::RAID_1), "RAID 1 (miroir)");
}

} // namespace
