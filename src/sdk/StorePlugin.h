#pragma once

#include <string_view>

// The in-app-purchase plug-in: a Java class, called through the engine's bridge. Once initialised it answers with
// texts {"msg": number, "data": object}, sent later to the object and method that it was given.
namespace sdk::StorePlugin
{

inline constexpr std::string_view kJavaClass = "com.vostrelle.iap.IAPManager";

inline constexpr std::string_view kInit = "initIAPs";                      // object name, method name, log switch
inline constexpr std::string_view kAddStore = "addNativeStore";            // store name, log switch
inline constexpr std::string_view kSetCurrentStore = "setCurrentIAPStore"; // store name
inline constexpr std::string_view kRequestProducts = "requestProducts";    // the JSON text of an array of product ids
inline constexpr std::string_view kStartPurchase = "startIAPPurchase";     // product id, pay id as text, extra text

inline constexpr int kProductsMessage = 100;    // price texts by product id
inline constexpr int kPaidMessage = 200;        // "receipt"
inline constexpr int kNotPaidMessage = 201;     // "errorCode", "errorMsg"
inline constexpr int kOrderResultMessage = 300; // "result_data", "signature"

} // namespace sdk::StorePlugin
