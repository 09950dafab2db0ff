#pragma once
// Records the signals of an object in emission order, as "name" or "name(argument, ...)", so that
// a test compares the whole sequence at once. Arguments show as integers (codes and flags too),
// texts as they are and integer lists as "[a,b]".

#include <QMetaMethod>
#include <QObject>
#include <QStringList>
#include <QVariant>

namespace bridgeclienttest {

class SignalLog : public QObject {
public:
    explicit SignalLog(QObject* object) : m_meta(object->metaObject())
    {
        for (int i = QObject::staticMetaObject.methodCount(); i < m_meta->methodCount(); ++i) {
            if (m_meta->method(i).methodType() == QMetaMethod::Signal) {
                QMetaObject::connect(object, i, this, QObject::staticMetaObject.methodCount() + i,
                                     Qt::DirectConnection);
            }
        }
    }

    QStringList entries;

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override
    {
        id = QObject::qt_metacall(call, id, arguments);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod) {
            return id;
        }
        const QMetaMethod method = m_meta->method(id); // the sender's method index
        QStringList shown;
        for (int p = 0; p < method.parameterCount(); ++p) {
            shown.append(show(QVariant(method.parameterType(p), arguments[p + 1])));
        }
        entries.append(
            QString::fromLatin1(method.name()) +
            (shown.isEmpty() ? QString() : QLatin1Char('(') + shown.join(QLatin1Char(',')) + QLatin1Char(')')));
        return -1;
    }

private:
    static QString show(QVariant value)
    {
        if (value.userType() == qMetaTypeId<QList<int>>()) {
            QStringList items;
            for (int item : value.value<QList<int>>()) {
                items.append(QString::number(item));
            }
            return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        if (value.userType() == QMetaType::QString) {
            return value.toString();
        }
        QVariant number = value;
        return number.convert(QMetaType::Int) ? QString::number(number.toInt()) : QStringLiteral("?");
    }

    const QMetaObject* m_meta;
};

} // namespace bridgeclienttest
