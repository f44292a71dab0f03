/*
 * Looks up display names under text keys made from the row's number, such as "city_name_3".
 */
#include "data/tables/PlaceNames.h"

#include "framework/text/TextData.h"

std::string PlaceNames::OfLevel(int level)
{
    return Vantrel::Text("level_name_" + std::to_string(level));
}

std::string PlaceNames::OfCity(int city)
{
    return Vantrel::Text("city_name_" + std::to_string(city));
}
