#pragma once

// Marks a text of the toolkit-free layers for the translators' tools (lupdate) and leaves it as it
// is: the text stays the English source, and the layers above look its translation up by it, in
// the context given. The spelling and the definition are those of Qt's own macro, which the tools
// know; where Qt's header comes first, this one defines nothing.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
