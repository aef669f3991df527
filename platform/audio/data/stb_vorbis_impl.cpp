// The Vorbis decoder's code, compiled alone: it defines short macros that would leak into other files.
#include <stb_vorbis.h>
