#pragma once
// An event sentence with numbered placeholders ("%1", "%2" ...), filled one placeholder number at
// a time, lowest first, as QString::arg would, but in one pass over the source text: a filled-in
// value (an array name, say) is never scanned for placeholders again.
//
// Controller texts also carry printf-style hex fields. "%0Nx" right after a placeholder is the low
// half of one number (an LBA): it takes the parameter after the placeholder's, as N hex digits. A
// number filled in right after "0x" is written in hexadecimal. "%x" with no width stays as it is.

#include <QList>
#include <QString>
#include <QVector>

namespace Models {

class EventDescription {
public:
    explicit EventDescription(const QString& text);

    bool startsWithFirstPlaceholder() const { return m_startsWithFirst; }
    bool hasPlaceholder() const;
    /** Unfilled placeholder occurrences plus the hex fields they carry: what the parameters must
     *  cover. */
    int parametersNeeded() const;

    void fill(const QString& text);
    void fill(qint64 number);
    /** Fills the remaining placeholders from the parameters, in order. */
    void fillParameters(const QList<int>& params);

    QString text() const;

private:
    struct Token {
        enum Kind { Literal, Placeholder } kind = Literal;
        QString literal;
        int number = 0;
        bool afterHexPrefix = false;
        int hexFieldWidth = 0; // a "%0Nx" field right after the placeholder, 0 when none
        QString hexFieldText;
    };
    struct Value {
        bool set = false;
        bool numeric = false;
        qint64 number = 0;
        QString text;
        bool lowSet = false;
        qint64 low = 0;
    };

    bool isSet(int number) const;
    int lowestOpen() const;
    Value& valueOf(int number);

    QVector<Token> m_tokens;
    QVector<QPair<int, Value>> m_values;
    bool m_startsWithFirst = false;
};

} // namespace Models
