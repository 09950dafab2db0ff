#pragma once
// Where Qt would take code from besides the program and the system's own folders once the
// environment holds only what the program names (TARNWELL_KEPT_ENVIRONMENT): its own command-line
// options that name plugins, styles or debuggers, and the compiled QML units and shader programs it
// caches in the home folder. An instance running with another user's rights takes none of them,
// since that user may choose or write each.

#include <QString>
#include <QStringList>

class QtCodeSources {
public:
    /** The first of Qt's own options that load code or files chosen by the caller (plugin,
     *  platform, theme, style, testability and debugger options, in their -, -- and = forms); empty
     *  when there is none. Qt acts on them while the application object is built. */
    static QString firstPluginOption(const QStringList& arguments);

    /** Closes both caches for this process. Called before the application object is built and
     *  before any QML is loaded: Qt reads each when it first needs it. */
    static void closeToTheUser();
};
