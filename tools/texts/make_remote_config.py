#!/usr/bin/env python3
"""Writes the packed defaults of the remote configuration.

    python3 tools/texts/make_remote_config.py

Output: assets/Resources/Configs/RemoteConfig.json, a flat object from key
name to value text. JSON-valued keys are built here as Python data and
stored as compact JSON text. These defaults are what the game plays with
offline, before (or without) any answer from the remote service.

Levels: 20 per location; level ids are "<location>_<level>".
Reward ids name reward pools of Configs/BalanceConfigs.
"""

import json
import os
import re

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
OUT = os.path.join(ROOT, 'assets', 'Resources', 'Configs', 'RemoteConfig.json')
KEYS_HEADER = os.path.join(ROOT, 'services', 'ERemoteConfigKey.h')


def js(value):
    return json.dumps(value, ensure_ascii=False, separators=(',', ':'))


# Boosters: what a new player holds, the coin price of one more, and the level
# from which the button unlocks (the default count is granted then).
INVENTORY = {'items': {
    'LETTER_NEXT': {'default_count': 3, 'coins_price': 25, 'initialize_level': '1_3'},
    'LETTER_NEXT_SPECIAL': {'default_count': 0, 'coins_price': 25, 'initialize_level': ''},
    'LETTER_RANDOM': {'default_count': 0, 'coins_price': 20, 'initialize_level': ''},
    'LETTER_SELECT': {'default_count': 2, 'coins_price': 50, 'initialize_level': '1_8'},
    'LETTERS_OF_WORDS': {'default_count': 1, 'coins_price': 90, 'initialize_level': '2_1'},
    'WORD_NEXT': {'default_count': 0, 'coins_price': 100, 'initialize_level': ''},
    'WORD_RANDOM': {'default_count': 0, 'coins_price': 80, 'initialize_level': ''},
    'WORD_SELECT': {'default_count': 1, 'coins_price': 120, 'initialize_level': '2_10'},
    'DAILY_SPIN': {'default_count': 1, 'coins_price': 0, 'initialize_level': '1_5'},
}}

# Lucky wheel: gold items go to the wheel's fixed coin sectors in turn and grow
# a step after each win; the others are dealt onto the remaining sectors.
LUCKY_WHEEL = {'items': [
    {'type': 'Gold', 'probability': 30, 'rewards': ['10', '15', '20', '30']},
    {'type': 'Gold', 'probability': 15, 'rewards': ['25', '40', '60', '100']},
    {'type': 'Energy', 'probability': 8, 'rewards': ['1']},
    {'type': 'Respin', 'probability': 10, 'rewards': ['1']},
    {'type': 'Chest', 'probability': 6, 'rewards': ['lucky_wheel_chest']},
    {'type': 'LETTER_SELECT', 'probability': 12, 'rewards': ['1', '2']},
    {'type': 'LETTERS_OF_WORDS', 'probability': 8, 'rewards': ['1']},
    {'type': 'WORD_SELECT', 'probability': 5, 'rewards': ['1']},
]}

DAILY_REWARDS = [f'daily_chest_{d}' for d in range(1, 8)]

LEADERBOARD_REWARDS = {
    '1': 'leaderboard_place_1', '3': 'leaderboard_place_3', '10': 'leaderboard_place_10',
    '50': 'leaderboard_place_50', '-1': 'leaderboard_participant',
}

SUBSCRIPTION_PLACES = [
    {'id': 'sub_after_location_2', 'place': 'LEVEL_COMPLETE', 'period': 'ONCE',
     'screen_item_id': 'sub_plans', 'param': '2_20'},
    {'id': 'sub_short_of_coins', 'place': 'COINS_LESS', 'period': 'DAY',
     'screen_item_id': 'sub_plans', 'param': '25'},
]

SUBSCRIPTION_SCREENS = [
    {'id': 'sub_plans', 'screen_id': 'Subscription_3',
     'items': ['subscription_weekly_1', 'subscription_monthly_1', 'subscription_yearly_1'],
     'default_item_id': 'subscription_monthly_1'},
]

SITE = 'https://pellow.example'

DEFAULTS = {
    'NONE': '',
    # Coins
    'start_coins_count': '200',
    'coins_for_fb_login': '100',
    'coins_for_fb_like_page': '50',
    'coins_for_splash_word': '1',
    'coins_for_solve_word': '1',
    'coins_for_share_screen': '20',
    'coins_for_game_ads': '25',
    # Advertising: no interstitial in the first location, then one every third level end.
    'ads_interstitial_distance_levels': '3',
    'ads_interstitial_min_level': '2_1',
    'ads_interstitial_first_narrative': 'true',
    'ads_double_coins_min_level': '1_5',
    'ads_placement_default': 'default',
    'ads_placement_interstitial_default': 'interstitial_default',
    'ads_placement_interstitial_level_end': 'interstitial_level_end',
    'ads_banner_bot_game': 'banner_bot_game',
    'ads_placement_rewarded_default': 'rewarded_default',
    'ads_placement_rewarded_lucky_wheel_spin': 'rewarded_video_daily_spin',
    'ads_placement_rewarded_game_coins': 'rewarded_game_coins',
    'ads_placement_rewarded_chest_double': 'rewarded_chest_double',
    'ads_banner_enable': 'true',
    'ads_banner_enable_free_game': 'true',
    'ads_banner_min_level': '1_10',
    'ads_banner_levels_count_from_startup': '2',
    # Analytics and campaigns
    'segment_name': 'default',
    'ab_test_group_name': 'default',
    'campaigns': js({}),
    # Store: the catalogue lives in Configs/ShopDataConfigs; an object without
    # "items" changes nothing there.
    'shop_items': js({}),
    'subscription_items': js({}),
    'subscription_screen_places': js(SUBSCRIPTION_PLACES),
    'subscription_screen_items': js(SUBSCRIPTION_SCREENS),
    'shop_offer_disable_banner_levels_completed_number_for_show': '15',
    'special_offer_starter_kit_interval': '72',
    'special_offer_starter_kit_time': '24',
    'special_offer_starter_kit_min_coins': '50',
    # Links
    'mail_support': 'support@pellow.example',
    'app_privacy_policy': SITE + '/privacy',
    'app_terms_conditions': SITE + '/terms',
    'sharing_url_from_settings': SITE + '/play',
    'sharing_url_game_screen': SITE + '/play',
    # Levels and hints
    'locations_balance': 'DEFAULT',
    'inventory_items': js(INVENTORY),
    'hint_tovin_idle_delay': '20',
    'hint_free_sleeping_delay': '45',
    'extra_words_reward_id': 'extra_words_chest',
    'levels_chests_items': js(['level_chest_1', 'level_chest_2']),
    'finish_continue_button_delay': '1',
    'finish_continue_button_delay_min_level': '3_1',
    'rate_us_levels_distance': '20',
    'cognition_max_current_value': '100',
    # Special levels
    'special_levels_live_coin_price': '60',
    'special_levels_live_timeout': '1800',
    'special_levels_live_max': '3',
    'special_levels_for_unlock': '10',
    'special_levels_in_unlock_group': '5',
    'special_zoo_params': js({}),
    # Meta-game
    'achievements_min_level': '1_6',
    'daily_reward_min_level': '1_4',
    'daily_reward_items': js(DAILY_REWARDS),
    'lucky_wheel_items': js(LUCKY_WHEEL),
    'weekly_phrases_min_level': '2_1',
    'notifications_days': js([1, 3, 7]),
    'notification_request_level': '1_5',
    # Leaderboard and social login (the social network is a local stand-in,
    # so only the settings entry offers it).
    'leaderboard_enable': 'true',
    'leaderboard_min_level': '2_1',
    'leaderboard_friends': 'false',
    'leaderboard_rewards': js(LEADERBOARD_REWARDS),
    'facebook_menu_login': 'false',
    'facebook_settings_login': 'true',
    'facebook_settings_like': 'false',
}


def enum_keys():
    """The member names of ERemoteConfigKey, in their order."""
    with open(KEYS_HEADER, encoding='utf-8') as f:
        return re.findall(r'^\s+(\w+) = -?\d+,', f.read(), re.M)


def main():
    assert all(isinstance(v, str) for v in DEFAULTS.values())
    keys = enum_keys()
    missing = [k for k in keys if k not in DEFAULTS]
    unknown = [k for k in DEFAULTS if k not in keys]
    if missing or unknown:
        raise SystemExit(f'keys without a default: {missing}; defaults of no key: {unknown}')
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, 'w', encoding='utf-8') as f:
        json.dump(DEFAULTS, f, ensure_ascii=False, indent=2)
        f.write('\n')
    print(f'{OUT}: {len(DEFAULTS)} keys')


if __name__ == '__main__':
    main()
