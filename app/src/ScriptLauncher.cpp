/*
 * Turns each argument into text, in order, and hands the list to ToolStarter; a value without a
 * text form becomes an empty argument.
 */
#include "app/ScriptLauncher.h"

#include "app/ToolStarter.h"

#include <QStringList>

ScriptLauncher::ScriptLauncher(QObject* parent) : QObject(parent) {}

void ScriptLauncher::start(const QString& program, const QVariantList& arguments)
{
    QStringList texts;
    texts.reserve(arguments.size());
    for (const QVariant& argument : arguments)
        texts << argument.toString();
    ToolStarter::start(program, texts);
}
