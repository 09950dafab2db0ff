#pragma once
// Base of the request objects that ask the current device a question without changing it. A
// condition renders one bridge XML request element and decodes the answer element into its
// answer fields; Bridge::getCondition drives one query: reportStarted(), toXML(),
// setAnswer(text), reportFinished(). Its outcome is whether the answer could be decoded.

#include <QObject>
#include <QString>

#include <memory>

namespace Conditions {

class AbstractConditionPrivate;

class AbstractCondition : public QObject {
    Q_OBJECT

public:
    ~AbstractCondition() override;

    /** Decodes the answer: true and success() when it is this condition's element, else false and
     *  error() with the answer fields as they were. The text itself is not kept. */
    bool setAnswer(const QString& answer);
    /** The request text; empty when a needed field is not set. */
    QString toXML() const;
    void reportStarted();
    void reportFinished();

signals:
    void started();
    void success();
    void error();
    void finished();

protected:
    /** Takes the private part over and points it back at this condition. */
    AbstractCondition(std::unique_ptr<AbstractConditionPrivate> d, QObject* parent);

    AbstractConditionPrivate* m_private;

private:
    Q_DISABLE_COPY(AbstractCondition)
};

} // namespace Conditions
