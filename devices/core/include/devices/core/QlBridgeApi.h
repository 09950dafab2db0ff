#pragma once
// The exported functions of the XML bridge library as the controller wrapper calls them. The
// program links the real library; unit tests link a fake that exports the same symbols.
// Answer texts handed out through the char** arguments belong to the library and stay valid
// only until its next call; callers copy them and never release them.

#include <qlbridge/QlBridge.h>
