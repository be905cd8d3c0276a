/*
 * Writes and reads back figures as lines such as "name 1.5 2"; a name must hold no white space,
 * since parsing takes the first word as the name.
 */
#include "bench/measure.h"

#include <sstream>

std::string formatResults(const Results& results)
{
    std::ostringstream text;
    // With the default six digits 1234567 would come out as 1.23457e+06.
    text.precision(12);
    for (const auto& [name, samples] : results) {
        text << name;
        for (double sample : samples)
            text << ' ' << sample;
        text << '\n';
    }
    return text.str();
}

Results parseResults(const std::string& text)
{
    Results results;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name;
        if (!(fields >> name))
            continue;
        std::vector<double>& samples = results[name];
        for (double sample; fields >> sample;)
            samples.push_back(sample);
    }
    return results;
}
