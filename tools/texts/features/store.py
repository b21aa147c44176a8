# Texts of the shop and the local test store.
ENTRIES = [
    ("IAP/TestPurchase_Title", "Test purchase", "Тестовая покупка"),
    ("IAP/TestPurchase_Message",
     "This is the local test store: no money is taken. Get {TITLE} for {PRICE} as a test purchase?",
     "Это локальный тестовый магазин: деньги не списываются. Получить «{TITLE}» за {PRICE} как тестовую покупку?"),
    ("IAP/TestPurchase_Buy", "Get (test)", "Получить (тест)"),
    ("Shop_BestValue", "Best value", "Выгоднее всего"),
    ("Shop_Popular", "Popular", "Популярное"),
    ("Shop_PageCoins", "Coins", "Монеты"),
    ("Shop_PageBoosters", "Boosters", "Бустеры"),
    ("Shop_NoAds_Bought", "Ads are off", "Реклама отключена"),
]
