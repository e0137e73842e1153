// The one source of each target that precompiles Qt's headers for a group of tests: it compiles
// nothing of its own.
