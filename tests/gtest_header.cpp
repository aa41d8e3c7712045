// The translation unit that owns the precompiled GoogleTest header.
