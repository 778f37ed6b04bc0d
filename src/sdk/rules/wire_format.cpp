/*
 * Writes the service's requests as JSON and reads its replies into plain structs. Each parser
 * passes its reader to ReadReply, which turns a JSON error or an Unusable into an empty optional.
 * Readers can therefore give up at any depth by throwing, and none of them has to hand errors
 * back. They nest, from the configuration through currencies to items, conditions and pop rules,
 * so one bad field discards the whole reply rather than leaving a half-filled one.
 */
#include "sdk/rules/wire_format.h"

#include <nlohmann/json.hpp>

#include "sdk/core/text_fields.h"

namespace vidovaro::RulesWireFormat {
namespace {

using Json = nlohmann::json;

constexpr std::int64_t kMillisUntilYear10000 = 253'402'300'800'000;

/// Thrown at a value that is not what the format says, as the JSON library's own errors are.
struct Unusable : std::exception {};

// The result type follows from the reader: ReadReview gives an optional ReviewReply. Exceptions of
// other types, such as std::bad_alloc, pass through to the caller.
template <class Reader>
auto ReadReply(std::string_view text, Reader read) -> std::optional<decltype(read(Json()))> {
    try {
        return read(Json::parse(text));
    } catch (const Json::exception&) {
        return std::nullopt;
    } catch (const Unusable&) {
        return std::nullopt;
    }
}

// Joins the number parsers, which answer with an empty optional, to the throwing style of the
// readers.
template <class T>
T Required(const std::optional<T>& value) {
    if (!value) throw Unusable();
    return *value;
}

// Throws when the key is missing and when its value is not a string, null included.
std::string Text(const Json& object, const char* key) {
    return object.at(key).get<std::string>();
}

// The key must be present, but its value may be null.
std::string TextOrNull(const Json& object, const char* key) {
    return object.at(key).is_null() ? "" : Text(object, key);
}

// The reverse of TextOrNull: the key may be missing, but a null under it throws.
std::string OptionalText(const Json& object, const char* key) {
    return object.contains(key) ? Text(object, key) : "";
}

std::int64_t WholeNumber(const Json& object, const char* key) {
    // The library's get would quietly cut 1.5 down to 1, so a fraction has to be refused first.
    if (!object.at(key).is_number_integer()) throw Unusable();
    return object.at(key).get<std::int64_t>();
}

template <class Reader>
auto List(const Json& object, const char* key, Reader read) {
    std::vector<decltype(read(object))> list;
    // Asking for the array type throws on anything else. Looping over the Json value itself would
    // take null for an empty list and would walk the members of an object.
    for (const Json& element : object.at(key).get_ref<const Json::array_t&>()) list.push_back(read(element));
    return list;
}

TavrosiSDKMoreItemCondition ReadCondition(const Json& json) {
    TavrosiSDKMoreItemCondition condition;
    condition.name = Text(json, "name");
    // The number arrives as a JSON string, so "5" is read and a bare 5 is refused.
    condition.value = Required(ParseWholeNumber(Text(json, "param")));
    condition.op = Text(json, "op");
    return condition;
}

TavrosiSDKMoreItem ReadItem(const Json& json) {
    TavrosiSDKMoreItem item;
    item.name = Text(json, "item_name");
    item.value = Required(ParseFiniteNumber(Text(json, "value")));
    // A price that is not above 0 would give the goods away, or add to the balance that redeems them.
    if (!(item.value > 0)) throw Unusable();
    item.conditions = List(json, "item_conditions", ReadCondition);
    return item;
}

// An unknown word, or the empty text that stands for null, counts as ad.
PickCondition ToPickCondition(std::string_view word) {
    if (word == "direct") return PickCondition::direct;
    if (word == "double") return PickCondition::doubleRule;
    if (word == "nopop") return PickCondition::nopop;
    return PickCondition::ad;
}

PopRule ReadPopRule(const Json& json) {
    PopRule rule;
    rule.name = Text(json, "name");
    rule.pickCondition = ToPickCondition(TextOrNull(json, "pick_condition"));
    rule.param = Text(json, "param");
    rule.eventName = OptionalText(json, "event");
    rule.coinRuleName = OptionalText(json, "coin_rule_name");
    rule.coinNum = OptionalText(json, "coin_num");
    return rule;
}

CurrencyConfig ReadCurrency(const Json& json) {
    CurrencyConfig config;
    config.currency = Text(json, "currency");
    // The flag is text as well: "1" means true, other text means false, and a bare 1 or true
    // refuses the reply.
    config.isFloat = Text(json, "is_float") == "1";
    config.items = List(json, "item_configs", ReadItem);
    // ReadItem does not see the currency, so it is copied into each item here. ReviewRequest later
    // takes it from the item alone.
    for (TavrosiSDKMoreItem& item : config.items) item.currency = config.currency;
    config.popRules = List(json, "pop_rules", ReadPopRule);

    const Json& cashRule = json.at("cash_rule");
    config.cashRule.name = Text(cashRule, "name");
    config.cashRule.rules =
        List(cashRule, "params", [](const Json& bracket) { return Text(bracket, "param"); });
    return config;
}

TavrosiSDKMoreConfig ReadConfig(const Json& json) {
    const Json& data = json.at("data");
    TavrosiSDKMoreConfig config;
    // kPass holds only when the key is missing; a null there replaces it with empty text.
    config.returnType = TavrosiSDKMoreConfig::kPass;
    if (data.contains("returnType")) config.returnType = TextOrNull(data, "returnType");
    for (CurrencyConfig& currency : List(data, "mulit_currency", ReadCurrency)) {
        // The entry is looked up before the move, which would otherwise empty the string used as
        // the key. When a currency is listed twice, the later one replaces the earlier.
        CurrencyConfig& entry = config.currencyMap[currency.currency];
        entry = std::move(currency);
    }
    return config;
}

ReviewReply ReadReview(const Json& json) {
    ReviewReply reply;
    reply.isSuccess = json.at("isSuccess").get<bool>();
    // A refusal is read without touching "data", so it may come without that member.
    if (reply.isSuccess) {
        reply.reviewId = Text(json.at("data"), "reviewId");
        reply.timestamp = WholeNumber(json.at("data"), "timestamp");
    } else {
        reply.msg = TextOrNull(json, "msg");
    }
    return reply;
}

std::int64_t ReadTimestamp(const Json& json) {
    const std::int64_t millis = WholeNumber(json, "timestamp");
    // The upper bound is exclusive. After the check, 1999 milliseconds become 1 second, as the
    // division drops the rest.
    if (millis < 0 || millis >= kMillisUntilYear10000) throw Unusable();
    return millis / 1000;
}

}  // namespace

std::string ConfigRequest(const InitInfo& info) {
    return ToJsonText({{"gameId", info.gameId},
                       {"system", info.system},
                       {"packageName", info.packageName},
                       {"appVersion", info.appVersion}});
}

std::optional<TavrosiSDKMoreConfig> ParseConfigReply(std::string_view text) {
    return ReadReply(text, ReadConfig);
}

std::string ReviewRequest(const InitInfo& info, const TavrosiSDKMoreItem& item, double balance,
                          const TextMap& achievement) {
    // The ordered type sends the members in the order written here; plain Json would sort them by
    // name.
    nlohmann::ordered_json request = {
        {"gameId", info.gameId},
        {"packageName", info.packageName},
        {"system", info.system},
        {"deviceId", info.deviceId},
        {"cashInfo",
         {{"amount", balance},
          {"itemName", item.name},
          {"itemValue", item.value},
          {"itemCurrency", item.currency}}},
        {"achievement", nlohmann::ordered_json::object()},
    };
    // The member already exists as an object, so an empty list is sent as {}. A key that occurs
    // twice keeps its last text.
    for (const auto& [key, text] : achievement) request["achievement"][key] = text;
    // Bytes that are not valid UTF-8 become the replacement character; by default dump would throw
    // on them.
    return request.dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
}

std::optional<ReviewReply> ParseReviewReply(std::string_view text) {
    return ReadReply(text, ReadReview);
}

std::optional<std::int64_t> ParseTimestampReply(std::string_view text) {
    return ReadReply(text, ReadTimestamp);
}

}  // namespace vidovaro::RulesWireFormat
