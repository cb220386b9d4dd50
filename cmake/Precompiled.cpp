// The translation unit that Precompiled.h is built with.
