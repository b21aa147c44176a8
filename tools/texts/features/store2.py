# Texts of the subscription offer.
ENTRIES = [
    ("IAP/Subscription_Title", "Premium", "Премиум"),
    ("IAP/Subscription_Subtitle", "Play more, wait less!", "Играйте больше, ждите меньше!"),
    ("IAP/Subscription_Benefits", "Your premium benefits", "Ваши премиум-бонусы"),
    ("IAP/Subscription_Buy", "Subscribe", "Подписаться"),
    ("IAP/Subscription_BuyTrial", "Start free trial", "Начать бесплатно"),
    ("IAP/Subscription_PerWeek", "{PRICE} per week", "{PRICE} в неделю"),
    ("IAP/Subscription_TestStore",
     "Test store: no money is taken. The plan ends after its period and does not renew.",
     "Тестовый магазин: деньги не списываются. Подписка заканчивается в срок и не продлевается."),
    ("IAP/Subscription_Booster_NO_ADS", "No ads", "Без рекламы"),
    ("IAP/Subscription_Booster_LUCKY_WHEEL_COINS", "Lucky wheel: x{COUNT} coins", "Колесо удачи: монеты x{COUNT}"),
    ("IAP/Subscription_Booster_LUCKY_WHEEL_ENERGY", "Lucky wheel: +{COUNT} spin", "Колесо удачи: +{COUNT} вращение"),
]
