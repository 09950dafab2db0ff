#pragma once
// An error reply of the mail relay service: its "error" text. Parsing never throws; it reports
// whether the reply held an error.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace KelvorREST {

class AbstractError {
public:
    AbstractError() = default;
    virtual ~AbstractError();
    AbstractError(const AbstractError&) = default;
    AbstractError& operator=(const AbstractError&) = default;

    /** Reads the object: true when it has "error", which becomes the description. */
    virtual bool fromJSONObj(const QJsonObject& object);
    /** Parses the bytes as JSON and reads their object; false for text that is not JSON. */
    bool fromJSONData(const QByteArray& body);

    QString errorDescription() const { return m_description; }

private:
    QString m_description;
};

} // namespace KelvorREST
