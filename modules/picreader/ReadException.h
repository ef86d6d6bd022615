// ReadException: what a short read of the file being imported raises inside an importer; the
// importer's GetDetails and Decode catch it and fail with E_FAIL.
#pragma once

class ReadException {};
