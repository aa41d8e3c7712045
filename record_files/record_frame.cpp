/*
 * Prints the console texts that the managers' templates share and picks the key prompt for an
 * operation. report() turns the result of an append or a rewrite into one error text, naming the
 * data file through shortName(). Nothing here reads or changes a data file.
 */
#include "record_frame.hpp"

namespace record_frame {

namespace {

// The name of the data file without ".txt", as the texts use it.
std::string shortName(const char* fileName)
{
    // Cuts at the last ".txt": "estudiante.txt" gives "estudiante", and a name without it stays
    // whole.
    std::string name = fileName;
    const auto dot = name.rfind(".txt");
    return dot == std::string::npos ? name : name.substr(0, dot);
}

void reportChangedFile(const char* fileName)
{
    std::cout << "\n\tError. El archivo " << shortName(fileName)
              << " fue cambiado por otro programa durante la operación; no se modificó";
}

// An append that failed and could not be undone.
void reportLeftAppend(const char* fileName)
{
    std::cout << "\n\tError. No se pudo escribir el archivo " << shortName(fileName)
              << "; quedó al final lo que se alcanzó a escribir del registro";
}

} // namespace

void opening(const char* titles)
{
    clearScreen();
    setColours();
    std::cout << titles;
}

void reportBrokenFile(const char* fileName)
{
    std::cout << "\n\tError. El archivo " << shortName(fileName)
              << " tiene un registro incompleto o no se puede leer; no se modificó";
}

void reportFailedRewrite(const char* fileName)
{
    std::cout << "\n\tError. No se pudo escribir el archivo " << shortName(fileName) << "; no se modificó";
}

void report(Saved saved, const char* fileName)
{
    // Outdated and Overtaken share a text, as both come from another program's change. Left needs
    // its own: the other texts say that the file was not modified, which is untrue once part of a
    // record stays at its end.
    switch (saved) {
    case Saved::Done: break;
    case Saved::Broken: reportBrokenFile(fileName); break;
    case Saved::Outdated:
    case Saved::Overtaken: reportChangedFile(fileName); break;
    case Saved::Failed: reportFailedRewrite(fileName); break;
    case Saved::Left: reportLeftAppend(fileName); break;
    }
}

void reportNotFound(const char* before, const std::string& key, const char* after)
{
    // The key stands between the two texts with nothing added, so they must bring their own
    // spaces.
    std::cout << before << key << after;
    waitMs(300);
}

const char* keyPrompt(const KeyPrompts& prompts, Operation operation)
{
    switch (operation) {
    case Operation::Search: return prompts.search;
    case Operation::Modify: return prompts.modify;
    case Operation::Delete: return prompts.remove;
    // Add ends here, and so would List, which has no prompt of its own.
    default: return prompts.add;
    }
}

std::string readWordKey(const KeyPrompts& prompts, Operation operation)
{
    std::cout << keyPrompt(prompts, operation);
    return readWord();
}

} // namespace record_frame
