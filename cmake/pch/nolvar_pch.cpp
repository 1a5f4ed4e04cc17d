// Holds the shared precompiled header; the header is what every other target reuses.
