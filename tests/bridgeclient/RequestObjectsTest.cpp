// The command and condition bases: outcome signals, answer storage and the conventions that every
// concrete condition follows (decoding by its own element, change signals, defaults).
#include "QtPrinters.h"
#include "MessageCapture.h"
#include "SignalLog.h"

#include <bridgeclient/commands/AbstractCommand.h>
#include <bridgeclient/commands/AbstractCommandPrivate.h>
#include <bridgeclient/conditions/AbstractCondition.h>
#include <bridgeclient/conditions/AbstractConditionPrivate.h>
#include <bridgeclient/records/BridgeDataValue.h>
#include <bridgeclient/XMLSerializationHelper.h>

#include <vocabulary/VocabularyRegistration.h>

#include <gtest/gtest.h>

namespace {

using bridgeclienttest::MessageCapture;
using bridgeclienttest::SignalLog;

// A command without fields, as the commands of that kind render.
class FieldlessPrivate : public Commands::AbstractCommandPrivate {
public:
    // The writer appends straight into the local string, so the text is complete once the last
    // element closes. beginRequest leaves Rescan open, and the closing call must follow it; with
    // nothing written in between, the element takes its self-closing form.
    QString toXML() const override
    {
        QString text;
        QXmlStreamWriter writer(&text);
        beginRequest(writer, QStringLiteral("Rescan"));
        writer.writeEndElement();
        return text;
    }
};

// Adds nothing but a ready private object, whose ownership passes to the base through the unique
// pointer; the second argument is null.
class Fieldless : public Commands::AbstractCommand {
public:
    Fieldless() : AbstractCommand(std::make_unique<FieldlessPrivate>(), nullptr) {}
};

class BridgeClientCommandBase : public ::testing::Test {
protected:
    // SignalLog builds each argument's QVariant from the type that the meta-method reports, and Qt
    // reports a usable type only for registered ones, so registration comes before any signal is
    // logged.
    void SetUp() override { registerVocabularyTypes(); }
};

// Each setAnswer call reports an outcome, even for a repeated code, while answerChanged needs a
// different value. Starting from Error_Undefined, the first call logs success and
// answerChanged(0), the second only success, and 181 logs error(181) before answerChanged(181).
TEST_F(BridgeClientCommandBase, OutcomeComesBeforeTheAnswerChangeWhichComesOnlyOnChange)
{
    Fieldless command;
    EXPECT_EQ(command.answer(), EnumTypes::ErrorType::Error_Undefined);
    EXPECT_EQ(command.toXML(), QStringLiteral("<Rescan/>"));
    SignalLog log(&command);

    command.setAnswer(EnumTypes::ErrorType::Error_NoError);
    command.setAnswer(EnumTypes::ErrorType::Error_NoError);
    command.setAnswer(static_cast<EnumTypes::ErrorType>(181));
    // Both reports only emit their signal: no answerChanged follows them and the answer stays 181.
    command.reportStarted();
    command.reportFinished();
    EXPECT_EQ(log.entries, (QStringList{"success", "answerChanged(0)", "success", "error(181)", "answerChanged(181)",
                                        "started", "finished"}));
    EXPECT_EQ(static_cast<int>(command.answer()), 181);
}

TEST_F(BridgeClientCommandBase, AnOutcomeHandlerStillReadsThePreviousAnswer)
{
    Fieldless command;
    // Starts at 0 so that the expected -1, the number of Error_Undefined, can come only from the
    // handler having run.
    int seen = 0;
    // The handler runs inside setAnswer, before the new code is stored. It therefore has to take
    // the new code from its argument, as answer() still gives the old one.
    QObject::connect(&command, &Commands::AbstractCommand::error,
                     [&](EnumTypes::ErrorType) { seen = static_cast<int>(command.answer()); });
    command.setAnswer(EnumTypes::ErrorType::Error_InvalidRequest);
    EXPECT_EQ(seen, -1);
    EXPECT_EQ(command.answer(), EnumTypes::ErrorType::Error_InvalidRequest);
}

// A condition over one question field and two answer fields, following the conditions' rules.
class ProbePrivate : public Conditions::AbstractConditionPrivate {
public:
    // Only the question field is written; code and available belong to the answer and never appear
    // in the request.
    QString toXML() const override
    {
        if (!checkSerializationContent()) {
            return refuseIncomplete(QStringLiteral("GetProbe"));
        }
        QString text;
        QXmlStreamWriter writer(&text);
        beginRequest(writer, QStringLiteral("GetProbe"));
        XMLSerializationHelper::writeTextElement(writer, QStringLiteral("ID"), id);
        writer.writeEndElement();
        return text;
    }
    // An id of 0 is a valid question; the default of -1 counts as not set.
    bool checkSerializationContent() const override { return id >= 0; }
    // Defined below Probe, because it emits Probe's signals and needs the complete class for that.
    bool parseAnswer(const QString& answer) override;

    int id = -1;
    // The answer fields start at the same values parseAnswer falls back on, so an empty answer
    // brings them back to the fresh state.
    int code = -1;
    quint64 available = 0;
};

class Probe : public Conditions::AbstractCondition {
    Q_OBJECT
public:
    Probe() : AbstractCondition(std::make_unique<ProbePrivate>(), nullptr) {}
    // The cast holds because the constructor always hands a ProbePrivate to the base.
    ProbePrivate* d() const { return static_cast<ProbePrivate*>(m_private); }

signals:
    void codeChanged();
    void availableChanged();
};

bool ProbePrivate::parseAnswer(const QString& answer)
{
    const XMLDomParser parser(answer);
    // The name is compared exactly and before any field is written, which is what keeps the
    // earlier values when an answer belongs to another element.
    if (parser.rootTagName() != QLatin1String("GetProbe")) {
        return false;
    }
    const QDomNode node = parser.rootNode();
    code = Models::valueAs<int>(parser, node, QStringLiteral("Code"), -1);
    // The stored number is the element's value times 1024: an answer of 2 becomes 2048, and a
    // missing element stays 0.
    available = Models::valueAs<quint64>(parser, node, QStringLiteral("Available"), 0) * 1024;
    auto* q = static_cast<Probe*>(q_ptr);
    // Emitted only after both fields are set, so a codeChanged handler already sees the new
    // available. There is no comparison with the old values, so equal answers signal again.
    emit q->codeChanged();
    emit q->availableChanged();
    return true;
}

TEST(BridgeClientConditionBase, AnswersOfAnotherElementFailWithErrorOnlyAndChangeNothing)
{
    Probe probe;
    // Loads values other than the defaults first, so that both an overwrite and a reset by a
    // refused answer would show.
    ASSERT_TRUE(probe.setAnswer(QStringLiteral("<GetProbe><Code>4</Code><Available>2</Available></GetProbe>")));
    SignalLog log(&probe);
    for (const QString& answer :
         {QString(), QStringLiteral("garbage"), QStringLiteral("<getprobe><Code>9</Code></getprobe>"),
          QStringLiteral("<GetOther><Code>9</Code></GetOther>")}) {
        // Cleared on each round, so every answer has to give exactly one error and no change
        // signal of its own.
        log.entries.clear();
        EXPECT_FALSE(probe.setAnswer(answer)) << answer.toStdString();
        EXPECT_EQ(log.entries, QStringList{"error"}) << answer.toStdString();
    }
    EXPECT_EQ(probe.d()->code, 4);
    EXPECT_EQ(probe.d()->available, 2048u);
}

TEST(BridgeClientConditionBase, AnEmptyAnswerElementSucceedsWithDefaultsAndSignalsEveryAnswerField)
{
    Probe probe;
    ASSERT_TRUE(probe.setAnswer(QStringLiteral("<GetProbe><Code>4</Code><Available>2</Available></GetProbe>")));
    SignalLog log(&probe);
    EXPECT_TRUE(probe.setAnswer(QStringLiteral("<GetProbe/>")));
    // The second empty answer changes no value, yet logs the same three entries; success comes
    // after the field signals because they are emitted while the answer is still being parsed.
    EXPECT_TRUE(probe.setAnswer(QStringLiteral("<GetProbe/>")));
    EXPECT_EQ(log.entries, (QStringList{"codeChanged", "availableChanged", "success", "codeChanged", "availableChanged",
                                        "success"}));
    EXPECT_EQ(probe.d()->code, -1);
    EXPECT_EQ(probe.d()->available, 0u);
}

TEST(BridgeClientConditionBase, AnIncompleteQuestionRendersNothingWithTheCriticalLine)
{
    // Has to exist before toXML runs, as the refusal's critical message is produced during that
    // call.
    MessageCapture messages;
    Probe probe;
    EXPECT_EQ(probe.toXML(), QString());
    EXPECT_EQ(messages.criticals,
              QStringList{"One or more internal fields are empty... Please, check all variables for GetProbe!"});
    probe.d()->id = 3;
    EXPECT_EQ(probe.toXML(), QStringLiteral("<GetProbe><ID>3</ID></GetProbe>"));
}

} // namespace

#include "RequestObjectsTest.moc"
