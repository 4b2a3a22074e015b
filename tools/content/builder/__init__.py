"""The content builder's pieces: one module for each kind of source, and the shared helpers they use."""
