// Feeding a document to the reader in the ways a caller may hand it over (whole, a byte at a time
// after the first 8 bytes, in random pieces), and a text form of what was read, so that tests can
// require the same records whatever the pieces were.
#pragma once

#include <cstdint>
#include <string>

class Document;

struct LoadOutcome {
    bool piecesAccepted = true;  // every piece returned S_OK
    std::int32_t firstFailure = 0;
    std::int32_t finalResult = 0;
    std::string records;  // DescribeDocument after the final call

    // Which call reports a failure depends on the pieces; whether one does must not.
    bool Succeeded() const { return piecesAccepted && finalResult >= 0; }
};

LoadOutcome LoadWhole(const std::string& bytes);
LoadOutcome LoadBytewise(const std::string& bytes);
LoadOutcome LoadInRandomPieces(const std::string& bytes, std::uint32_t seed);
// Into a given document: the first piece at least 8 bytes, then pieces of `pieceSize`.
LoadOutcome LoadInPieces(Document& document, const std::string& bytes, std::size_t pieceSize);

// One line per record number: the record's class and the fields it has read; then the
// document's layers, view rectangle and tag lists.
std::string DescribeDocument(const Document& document);
