// The dialogue helpers every program shares.
#include "console.hpp"

#include <limits>

bool keepGoing(const std::string& seguir)
{
    return seguir == "S" || seguir == "s";
}

void askRepeat(const char* question, unsigned waitAfter, unsigned errorWait, std::string& seguir)
{
    std::cout << question;
    // Zero skips the call altogether, since even waitMs(0) would flush the output, and in the test
    // build print a mark.
    if (waitAfter > 0) {
        waitMs(waitAfter);
    }
    seguir = readWord();
    // The whole word is compared, so a reply such as "Si" is asked again.
    while (seguir != "S" && seguir != "s" && seguir != "N" && seguir != "n") {
        std::cout << "\n\tError. Digite S o  N\t";
        waitMs(errorWait);
        seguir = readWord();
    }
}

void discardLine()
{
    // The maximum count means no limit: only the line end or the end of the input stops it.
    std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

std::string readWord()
{
    std::string word;
    // Skips leading whitespace, line ends included, and leaves whatever follows the word for the
    // next read. If nothing can be read, the word stays empty.
    std::cin >> word;
    return word;
}

std::string hyphenLine(int count, const char* lead)
{
    // The count must not be negative: the cast would turn it into a huge size and the string
    // constructor would throw.
    return lead + std::string(static_cast<std::size_t>(count), '-');
}

void printRule(int count)
{
    std::cout << hyphenLine(count);
}

void printTitle(const char* title, int hyphens)
{
    std::cout << title;
    printRule(hyphens);
}

void printTitleAndWait(const char* title, int hyphens, unsigned ms)
{
    printTitle(title, hyphens);
    std::cout << "\n";
    waitMs(ms);
}

void lineEnds(int count)
{
    for (int k = 0; k < count; ++k) {
        std::cout << std::endl;
    }
}

void pauseAfterLineEnds(int count)
{
    lineEnds(count);
    std::cout << "\t";
    pauseForKey();
}

std::string readText(const char* prompt)
{
    std::cout << prompt;
    return readWord();
}

bool isGenderLetter(const std::string& word)
{
    return word == "f" || word == "F" || word == "m" || word == "M";
}

std::string readGender()
{
    return readValidatedText("\n\tIngrese el género F o M: ", isGenderLetter, "\n\tError. Ingrese el género F o M: ");
}

int readInRange(const char* prompt, int low, int high, const char* error)
{
    // Text that is not a number stores 0 but also makes the read fail, so it is refused even when
    // the range includes 0.
    return readValidated<int>(
        prompt, [low, high](int value) { return value >= low && value <= high; }, error, 0);
}
