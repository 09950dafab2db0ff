#pragma once
// Marks what libql_api exports. The library is built with hidden visibility, so only the
// declarations of its public headers that carry this mark are seen by its callers.

#define QL_API_EXPORT __attribute__((visibility("default")))
