#pragma once
// Where Qt would take code from besides the program and the system's own folders: plugin and QML
// import paths, a platform and Qt Quick Controls styles named in the environment, and the compiled
// QML units and shader programs it caches in the home folder. An instance running with another
// user's rights takes none of them, since that user may write each.

class QtCodeSources {
public:
    /** Closes every such source for this process. Called before the application object is built
     *  and before any QML is loaded: Qt reads each when it first needs it. */
    static void closeToTheUser();
};
