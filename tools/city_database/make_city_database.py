#!/usr/bin/env python3
"""Writes GSPLocationDB.dat, the city database the sun-position tool offers: for each of the 152
countries its capital and a few large cities, with their true longitude and latitude (degrees,
east and north positive) and the index of their standard time zone in the program's table
(0 = UTC-12:00 ... 13 = UTC ... 32 = UTC+13:00).

The file is little-endian: int32 format 9000, int32 record count, then 64-byte records (int16
country, char[50] name, float longitude, float latitude, int16 time zone, int16 reserved), country
0 first and 151 last. The first city of a country is the one new designs take (the United States'
first city is every new design's place), so the capital comes first.

Usage: make_city_database.py <output file>
"""
import struct
import sys

FORMAT_NUMBER = 9000
COUNTRY_COUNT = 152
NAME_SIZE = 50
LATITUDE_RANGE = (-59.0, 85.0)

# Country index: [(name, longitude, latitude, time zone index), ...]
CITIES = {
    0: [("Kabul", 69.17, 34.53, 19), ("Kandahar", 65.71, 31.61, 19), ("Herat", 62.20, 34.35, 19)],
    1: [("Algiers", 3.06, 36.75, 14), ("Oran", -0.64, 35.70, 14), ("Constantine", 6.61, 36.37, 14)],
    2: [("St. John's", -61.85, 17.12, 8)],
    3: [("Buenos Aires", -58.38, -34.60, 10), ("Cordoba", -64.18, -31.42, 10), ("Mendoza", -68.83, -32.89, 10),
        ("Ushuaia", -68.30, -54.80, 10)],
    4: [("Yerevan", 44.51, 40.18, 18), ("Gyumri", 43.85, 40.79, 18)],
    5: [("Georgetown", -14.42, -7.93, 13)],
    6: [("Canberra", 149.13, -35.28, 29), ("Sydney", 151.21, -33.87, 29), ("Melbourne", 144.96, -37.81, 29),
        ("Brisbane", 153.03, -27.47, 29), ("Perth", 115.86, -31.95, 26), ("Adelaide", 138.60, -34.93, 28),
        ("Darwin", 130.84, -12.46, 28), ("Hobart", 147.33, -42.88, 29)],
    7: [("Vienna", 16.37, 48.21, 14), ("Salzburg", 13.04, 47.81, 14), ("Innsbruck", 11.40, 47.27, 14)],
    8: [("Nassau", -77.35, 25.05, 7), ("Freeport", -78.70, 26.53, 7)],
    9: [("Manama", 50.59, 26.23, 16)],
    10: [("Dhaka", 90.41, 23.81, 23), ("Chittagong", 91.78, 22.36, 23)],
    11: [("Brussels", 4.35, 50.85, 14), ("Antwerp", 4.40, 51.22, 14), ("Liege", 5.57, 50.63, 14)],
    12: [("Belmopan", -88.77, 17.25, 6), ("Belize City", -88.20, 17.50, 6)],
    13: [("Hamilton", -64.78, 32.29, 8)],
    14: [("La Paz", -68.15, -16.50, 8), ("Santa Cruz", -63.18, -17.78, 8), ("Sucre", -65.26, -19.04, 8)],
    15: [("Sarajevo", 18.41, 43.86, 14), ("Banja Luka", 17.19, 44.77, 14)],
    16: [("Brasilia", -47.88, -15.79, 10), ("Sao Paulo", -46.63, -23.55, 10), ("Rio de Janeiro", -43.17, -22.91, 10),
         ("Salvador", -38.50, -12.97, 10), ("Manaus", -60.02, -3.12, 8), ("Porto Alegre", -51.23, -30.03, 10)],
    17: [("Bandar Seri Begawan", 114.94, 4.90, 26)],
    18: [("Sofia", 23.32, 42.70, 15), ("Varna", 27.91, 43.21, 15), ("Plovdiv", 24.75, 42.14, 15)],
    19: [("Yaounde", 11.50, 3.87, 14), ("Douala", 9.70, 4.05, 14)],
    20: [("Ottawa", -75.70, 45.42, 7), ("Toronto", -79.38, 43.65, 7), ("Montreal", -73.57, 45.50, 7),
         ("Vancouver", -123.12, 49.28, 4), ("Calgary", -114.07, 51.05, 5), ("Edmonton", -113.49, 53.55, 5),
         ("Winnipeg", -97.14, 49.90, 6), ("Regina", -104.62, 50.45, 6), ("Halifax", -63.57, 44.65, 8),
         ("St. John's", -52.71, 47.56, 9), ("Quebec City", -71.21, 46.81, 7), ("Whitehorse", -135.06, 60.72, 4)],
    21: [("Praia", -23.51, 14.93, 12)],
    22: [("George Town", -81.38, 19.29, 7)],
    23: [("N'Djamena", 15.04, 12.13, 14)],
    24: [("Santiago", -70.67, -33.45, 8), ("Valparaiso", -71.62, -33.05, 8), ("Antofagasta", -70.40, -23.65, 8),
         ("Punta Arenas", -70.91, -53.16, 8)],
    25: [("Beijing", 116.41, 39.90, 26), ("Shanghai", 121.47, 31.23, 26), ("Guangzhou", 113.26, 23.13, 26),
         ("Chengdu", 104.07, 30.57, 26), ("Wuhan", 114.31, 30.59, 26), ("Harbin", 126.53, 45.80, 26),
         ("Urumqi", 87.62, 43.83, 26), ("Lhasa", 91.11, 29.65, 26)],
    26: [("Bogota", -74.07, 4.71, 7), ("Medellin", -75.56, 6.25, 7), ("Cali", -76.53, 3.45, 7),
         ("Cartagena", -75.48, 10.39, 7)],
    27: [("San Jose", -84.09, 9.93, 6), ("Limon", -83.03, 9.99, 6)],
    28: [("Zagreb", 15.98, 45.81, 14), ("Split", 16.44, 43.51, 14), ("Dubrovnik", 18.09, 42.65, 14)],
    29: [("Havana", -82.37, 23.11, 7), ("Santiago de Cuba", -75.82, 20.02, 7)],
    30: [("Nicosia", 33.38, 35.19, 15), ("Limassol", 33.04, 34.68, 15)],
    31: [("Prague", 14.44, 50.08, 14), ("Brno", 16.61, 49.20, 14), ("Ostrava", 18.26, 49.82, 14)],
    32: [("Copenhagen", 12.57, 55.68, 14), ("Aarhus", 10.20, 56.16, 14), ("Odense", 10.39, 55.40, 14)],
    33: [("Djibouti", 43.15, 11.59, 16)],
    34: [("Santo Domingo", -69.93, 18.49, 8), ("Santiago de los Caballeros", -70.70, 19.45, 8)],
    35: [("Quito", -78.47, -0.18, 7), ("Guayaquil", -79.89, -2.17, 7), ("Cuenca", -79.00, -2.90, 7)],
    36: [("Cairo", 31.24, 30.04, 15), ("Alexandria", 29.92, 31.20, 15), ("Aswan", 32.90, 24.09, 15)],
    37: [("San Salvador", -89.19, 13.69, 6)],
    38: [("Asmara", 38.93, 15.32, 16)],
    39: [("Tallinn", 24.75, 59.44, 15), ("Tartu", 26.72, 58.38, 15)],
    40: [("Addis Ababa", 38.76, 9.03, 16), ("Dire Dawa", 41.86, 9.59, 16)],
    41: [("Stanley", -57.85, -51.70, 10)],
    42: [("Suva", 178.44, -18.14, 31), ("Nadi", 177.42, -17.80, 31)],
    43: [("Helsinki", 24.94, 60.17, 15), ("Tampere", 23.76, 61.50, 15), ("Oulu", 25.47, 65.01, 15),
         ("Rovaniemi", 25.73, 66.50, 15)],
    44: [("Paris", 2.35, 48.86, 14), ("Marseille", 5.37, 43.30, 14), ("Lyon", 4.84, 45.76, 14),
         ("Toulouse", 1.44, 43.60, 14), ("Bordeaux", -0.58, 44.84, 14), ("Strasbourg", 7.75, 48.57, 14),
         ("Brest", -4.49, 48.39, 14)],
    45: [("Cayenne", -52.33, 4.92, 10)],
    46: [("Papeete", -149.57, -17.54, 2)],
    47: [("Libreville", 9.45, 0.42, 14), ("Port-Gentil", 8.78, -0.72, 14)],
    48: [("Banjul", -16.58, 13.45, 13)],
    49: [("Berlin", 13.40, 52.52, 14), ("Hamburg", 9.99, 53.55, 14), ("Munich", 11.58, 48.14, 14),
         ("Cologne", 6.96, 50.94, 14), ("Frankfurt", 8.68, 50.11, 14), ("Stuttgart", 9.18, 48.78, 14),
         ("Dresden", 13.74, 51.05, 14)],
    50: [("Accra", -0.19, 5.60, 13), ("Kumasi", -1.62, 6.69, 13)],
    51: [("Athens", 23.73, 37.98, 15), ("Thessaloniki", 22.94, 40.64, 15), ("Heraklion", 25.14, 35.34, 15)],
    52: [("Nuuk", -51.72, 64.18, 10), ("Ilulissat", -51.10, 69.22, 10)],
    53: [("Hagatna", 144.75, 13.48, 29)],
    54: [("Guatemala City", -90.51, 14.63, 6), ("Quetzaltenango", -91.52, 14.83, 6)],
    55: [("Georgetown", -58.16, 6.80, 8)],
    56: [("Port-au-Prince", -72.34, 18.59, 7), ("Cap-Haitien", -72.20, 19.76, 7)],
    57: [("Tegucigalpa", -87.19, 14.07, 6), ("San Pedro Sula", -88.03, 15.50, 6)],
    58: [("Hong Kong", 114.17, 22.32, 26), ("Kowloon", 114.18, 22.32, 26)],
    59: [("Budapest", 19.04, 47.50, 14), ("Debrecen", 21.63, 47.53, 14), ("Szeged", 20.15, 46.25, 14)],
    60: [("Reykjavik", -21.94, 64.15, 13), ("Akureyri", -18.09, 65.68, 13)],
    61: [("New Delhi", 77.21, 28.61, 21), ("Mumbai", 72.88, 19.08, 21), ("Kolkata", 88.36, 22.57, 21),
         ("Chennai", 80.27, 13.08, 21), ("Bangalore", 77.59, 12.97, 21), ("Hyderabad", 78.49, 17.39, 21)],
    62: [("Jakarta", 106.85, -6.21, 25), ("Surabaya", 112.75, -7.25, 25), ("Medan", 98.67, 3.60, 25),
         ("Denpasar", 115.22, -8.65, 26), ("Makassar", 119.43, -5.15, 26), ("Jayapura", 140.72, -2.53, 27)],
    63: [("Tehran", 51.39, 35.69, 17), ("Isfahan", 51.67, 32.65, 17), ("Mashhad", 59.61, 36.30, 17),
         ("Shiraz", 52.53, 29.59, 17)],
    64: [("Baghdad", 44.37, 33.31, 16), ("Basra", 47.78, 30.51, 16), ("Mosul", 43.13, 36.34, 16)],
    65: [("Dublin", -6.26, 53.35, 13), ("Cork", -8.47, 51.90, 13), ("Galway", -9.05, 53.27, 13)],
    66: [("Douglas", -4.48, 54.15, 13)],
    67: [("Jerusalem", 35.21, 31.77, 15), ("Tel Aviv", 34.78, 32.09, 15), ("Haifa", 34.99, 32.79, 15)],
    68: [("Rome", 12.50, 41.90, 14), ("Milan", 9.19, 45.46, 14), ("Naples", 14.27, 40.85, 14),
         ("Turin", 7.69, 45.07, 14), ("Florence", 11.26, 43.77, 14), ("Venice", 12.32, 45.44, 14),
         ("Palermo", 13.36, 38.12, 14)],
    69: [("Kingston", -76.79, 17.97, 7), ("Montego Bay", -77.92, 18.47, 7)],
    70: [("Tokyo", 139.69, 35.69, 27), ("Osaka", 135.50, 34.69, 27), ("Nagoya", 136.91, 35.18, 27),
         ("Sapporo", 141.35, 43.06, 27), ("Fukuoka", 130.40, 33.59, 27), ("Naha", 127.68, 26.21, 27)],
    71: [("Amman", 35.93, 31.95, 15), ("Aqaba", 35.01, 29.53, 15)],
    72: [("Astana", 71.45, 51.17, 23), ("Almaty", 76.95, 43.24, 23), ("Aktobe", 57.21, 50.28, 20)],
    73: [("Nairobi", 36.82, -1.29, 16), ("Mombasa", 39.67, -4.04, 16), ("Kisumu", 34.77, -0.09, 16)],
    74: [("Pyongyang", 125.76, 39.04, 27), ("Hamhung", 127.54, 39.92, 27)],
    75: [("Kuwait City", 47.98, 29.38, 16)],
    76: [("Riga", 24.11, 56.95, 15), ("Daugavpils", 26.54, 55.87, 15)],
    77: [("Beirut", 35.50, 33.89, 15), ("Tripoli", 35.85, 34.44, 15)],
    78: [("Monrovia", -10.80, 6.30, 13)],
    79: [("Tripoli", 13.19, 32.89, 15), ("Benghazi", 20.07, 32.12, 15)],
    80: [("Vilnius", 25.28, 54.69, 15), ("Kaunas", 23.90, 54.90, 15)],
    81: [("Luxembourg", 6.13, 49.61, 14)],
    82: [("Skopje", 21.43, 42.00, 14), ("Bitola", 21.33, 41.03, 14)],
    83: [("Kuala Lumpur", 101.69, 3.14, 26), ("George Town", 100.33, 5.41, 26), ("Kuching", 110.35, 1.55, 26),
         ("Kota Kinabalu", 116.07, 5.98, 26)],
    84: [("Male", 73.51, 4.18, 20)],
    85: [("Valletta", 14.51, 35.90, 14)],
    86: [("Majuro", 171.38, 7.09, 31)],
    87: [("Port Louis", 57.50, -20.16, 18)],
    88: [("Mexico City", -99.13, 19.43, 6), ("Guadalajara", -103.35, 20.66, 6), ("Monterrey", -100.32, 25.69, 6),
         ("Puebla", -98.21, 19.04, 6), ("Chihuahua", -106.09, 28.63, 6), ("Tijuana", -117.04, 32.51, 4),
         ("Cancun", -86.85, 21.16, 7), ("Merida", -89.62, 20.97, 6)],
    89: [("Palikir", 158.16, 6.92, 30), ("Weno", 151.85, 7.45, 29)],
    90: [("Monaco", 7.42, 43.74, 14)],
    91: [("Rabat", -6.84, 34.02, 13), ("Casablanca", -7.59, 33.57, 13), ("Marrakesh", -7.99, 31.63, 13),
         ("Fes", -5.00, 34.03, 13)],
    92: [("Naypyidaw", 96.13, 19.76, 24), ("Yangon", 96.20, 16.87, 24), ("Mandalay", 96.08, 21.98, 24)],
    93: [("Windhoek", 17.08, -22.56, 15), ("Walvis Bay", 14.51, -22.96, 15)],
    94: [("Kathmandu", 85.32, 27.72, 22), ("Pokhara", 83.99, 28.21, 22)],
    95: [("Amsterdam", 4.90, 52.37, 14), ("Rotterdam", 4.48, 51.92, 14), ("The Hague", 4.30, 52.08, 14),
         ("Utrecht", 5.12, 52.09, 14)],
    96: [("Noumea", 166.46, -22.26, 30)],
    97: [("Wellington", 174.78, -41.29, 31), ("Auckland", 174.76, -36.85, 31), ("Christchurch", 172.64, -43.53, 31),
         ("Dunedin", 170.50, -45.87, 31)],
    98: [("Managua", -86.25, 12.11, 6), ("Leon", -86.88, 12.43, 6)],
    99: [("Abuja", 7.40, 9.08, 14), ("Lagos", 3.38, 6.52, 14), ("Kano", 8.52, 12.00, 14)],
    100: [("Oslo", 10.75, 59.91, 14), ("Bergen", 5.32, 60.39, 14), ("Trondheim", 10.40, 63.43, 14),
          ("Tromso", 18.96, 69.65, 14)],
    101: [("Islamabad", 73.05, 33.68, 20), ("Karachi", 67.01, 24.86, 20), ("Lahore", 74.36, 31.52, 20),
          ("Peshawar", 71.58, 34.01, 20)],
    102: [("Ngerulmud", 134.62, 7.50, 27), ("Koror", 134.48, 7.34, 27)],
    103: [("Panama City", -79.52, 8.98, 7), ("Colon", -79.90, 9.36, 7)],
    104: [("Port Moresby", 147.18, -9.44, 29), ("Lae", 147.00, -6.72, 29)],
    105: [("Asuncion", -57.58, -25.26, 8), ("Ciudad del Este", -54.61, -25.51, 8)],
    106: [("Lima", -77.04, -12.05, 7), ("Arequipa", -71.54, -16.41, 7), ("Cusco", -71.97, -13.53, 7)],
    107: [("Manila", 120.98, 14.60, 26), ("Quezon City", 121.04, 14.68, 26), ("Cebu City", 123.89, 10.32, 26),
          ("Davao City", 125.61, 7.19, 26)],
    108: [("Adamstown", -130.10, -25.07, 4)],
    109: [("Warsaw", 21.01, 52.23, 14), ("Krakow", 19.94, 50.06, 14), ("Gdansk", 18.65, 54.35, 14),
          ("Wroclaw", 17.04, 51.11, 14), ("Poznan", 16.93, 52.41, 14)],
    110: [("Lisbon", -9.14, 38.72, 13), ("Porto", -8.61, 41.15, 13), ("Faro", -7.93, 37.02, 13)],
    111: [("Doha", 51.53, 25.29, 16)],
    112: [("Bucharest", 26.10, 44.43, 15), ("Cluj-Napoca", 23.59, 46.77, 15), ("Constanta", 28.63, 44.18, 15)],
    113: [("Moscow", 37.62, 55.76, 16), ("St. Petersburg", 30.34, 59.93, 16), ("Kazan", 49.11, 55.79, 16),
          ("Yekaterinburg", 60.61, 56.84, 20), ("Novosibirsk", 82.92, 55.03, 25), ("Irkutsk", 104.28, 52.29, 26),
          ("Vladivostok", 131.89, 43.12, 29), ("Magadan", 150.80, 59.56, 30), ("Murmansk", 33.08, 68.97, 16)],
    114: [("Apia", -171.76, -13.83, 32)],
    115: [("Riyadh", 46.68, 24.71, 16), ("Jeddah", 39.19, 21.49, 16), ("Mecca", 39.83, 21.42, 16),
          ("Dammam", 50.10, 26.43, 16)],
    116: [("Dakar", -17.47, 14.72, 13), ("Saint-Louis", -16.49, 16.03, 13)],
    117: [("Victoria", 55.45, -4.62, 18)],
    118: [("Singapore", 103.82, 1.35, 26)],
    119: [("Bratislava", 17.11, 48.15, 14), ("Kosice", 21.26, 48.72, 14)],
    120: [("Ljubljana", 14.51, 46.06, 14), ("Maribor", 15.65, 46.55, 14)],
    121: [("Honiara", 159.97, -9.43, 30)],
    122: [("Pretoria", 28.19, -25.75, 15), ("Johannesburg", 28.05, -26.20, 15), ("Cape Town", 18.42, -33.92, 15),
          ("Durban", 31.02, -29.86, 15), ("Port Elizabeth", 25.60, -33.96, 15)],
    123: [("Seoul", 126.98, 37.57, 27), ("Busan", 129.08, 35.18, 27), ("Incheon", 126.71, 37.46, 27),
          ("Daegu", 128.60, 35.87, 27)],
    124: [("Madrid", -3.70, 40.42, 14), ("Barcelona", 2.17, 41.39, 14), ("Valencia", -0.38, 39.47, 14),
          ("Seville", -5.98, 37.39, 14), ("Bilbao", -2.93, 43.26, 14), ("Palma", 2.65, 39.57, 14)],
    125: [("Colombo", 79.86, 6.93, 21), ("Kandy", 80.64, 7.29, 21)],
    126: [("Khartoum", 32.56, 15.50, 15), ("Port Sudan", 37.22, 19.62, 15)],
    127: [("Stockholm", 18.07, 59.33, 14), ("Gothenburg", 11.97, 57.71, 14), ("Malmo", 13.00, 55.60, 14),
          ("Kiruna", 20.23, 67.86, 14)],
    128: [("Bern", 7.45, 46.95, 14), ("Zurich", 8.54, 47.38, 14), ("Geneva", 6.14, 46.20, 14),
          ("Basel", 7.59, 47.56, 14), ("Lugano", 8.95, 46.00, 14)],
    129: [("Damascus", 36.28, 33.51, 16), ("Aleppo", 37.16, 36.20, 16)],
    130: [("Taipei", 121.57, 25.03, 26), ("Kaohsiung", 120.30, 22.63, 26), ("Taichung", 120.68, 24.15, 26)],
    131: [("Dodoma", 35.74, -6.16, 16), ("Dar es Salaam", 39.28, -6.79, 16), ("Arusha", 36.68, -3.39, 16)],
    132: [("Bangkok", 100.50, 13.76, 25), ("Chiang Mai", 98.99, 18.79, 25), ("Phuket", 98.39, 7.88, 25)],
    133: [("Port of Spain", -61.51, 10.65, 8), ("Scarborough", -60.74, 11.18, 8)],
    134: [("Tunis", 10.18, 36.81, 14), ("Sfax", 10.76, 34.74, 14)],
    135: [("Ankara", 32.85, 39.93, 16), ("Istanbul", 28.98, 41.01, 16), ("Izmir", 27.14, 38.42, 16),
          ("Antalya", 30.71, 36.90, 16)],
    136: [("Cockburn Town", -71.14, 21.46, 7)],
    137: [("Kampala", 32.58, 0.35, 16), ("Entebbe", 32.46, 0.05, 16)],
    138: [("Kyiv", 30.52, 50.45, 15), ("Kharkiv", 36.23, 50.00, 15), ("Odesa", 30.72, 46.48, 15),
          ("Lviv", 24.03, 49.84, 15)],
    139: [("Abu Dhabi", 54.37, 24.45, 18), ("Dubai", 55.27, 25.20, 18), ("Sharjah", 55.41, 25.35, 18)],
    140: [("London", -0.13, 51.51, 13), ("Birmingham", -1.90, 52.49, 13), ("Manchester", -2.24, 53.48, 13),
          ("Edinburgh", -3.19, 55.95, 13), ("Glasgow", -4.25, 55.86, 13), ("Cardiff", -3.18, 51.48, 13),
          ("Belfast", -5.93, 54.60, 13), ("Plymouth", -4.14, 50.38, 13)],
    141: [("Washington, D.C.", -77.04, 38.91, 7), ("New York", -74.01, 40.71, 7), ("Los Angeles", -118.24, 34.05, 4),
          ("Chicago", -87.63, 41.88, 6), ("Houston", -95.37, 29.76, 6), ("Phoenix", -112.07, 33.45, 5),
          ("Philadelphia", -75.17, 39.95, 7), ("San Antonio", -98.49, 29.42, 6), ("San Diego", -117.16, 32.72, 4),
          ("Dallas", -96.80, 32.78, 6), ("San Francisco", -122.42, 37.77, 4), ("Seattle", -122.33, 47.61, 4),
          ("Denver", -104.99, 39.74, 5), ("Boston", -71.06, 42.36, 7), ("Atlanta", -84.39, 33.75, 7),
          ("Miami", -80.19, 25.76, 7), ("Detroit", -83.05, 42.33, 7), ("Minneapolis", -93.27, 44.98, 6),
          ("St. Louis", -90.20, 38.63, 6), ("Kansas City", -94.58, 39.10, 6), ("Nashville", -86.78, 36.16, 6),
          ("New Orleans", -90.07, 29.95, 6), ("Salt Lake City", -111.89, 40.76, 5), ("Las Vegas", -115.14, 36.17, 4),
          ("Portland", -122.68, 45.52, 4), ("Albuquerque", -106.65, 35.08, 5), ("Boise", -116.20, 43.62, 5),
          ("Anchorage", -149.90, 61.22, 3), ("Fairbanks", -147.72, 64.84, 3), ("Honolulu", -157.86, 21.31, 2)],
    142: [("Montevideo", -56.16, -34.90, 10), ("Salto", -57.96, -31.38, 10)],
    143: [("San Juan", -66.11, 18.47, 8), ("Saipan", 145.75, 15.18, 29), ("Pago Pago", -170.70, -14.28, 1)],
    144: [("Tashkent", 69.24, 41.30, 20), ("Samarkand", 66.96, 39.65, 20), ("Bukhara", 64.42, 39.77, 20)],
    145: [("Port Vila", 168.32, -17.73, 30)],
    146: [("Vatican City", 12.45, 41.90, 14)],
    147: [("Caracas", -66.90, 10.48, 8), ("Maracaibo", -71.64, 10.65, 8), ("Valencia", -68.00, 10.16, 8)],
    148: [("Charlotte Amalie", -64.93, 18.34, 8), ("Road Town", -64.62, 18.43, 8)],
    149: [("Sanaa", 44.21, 15.37, 16), ("Aden", 45.03, 12.79, 16)],
    150: [("Belgrade", 20.46, 44.79, 14), ("Novi Sad", 19.83, 45.27, 14), ("Podgorica", 19.26, 42.44, 14)],
    151: [("Lusaka", 28.32, -15.39, 15), ("Ndola", 28.64, -12.97, 15), ("Livingstone", 25.86, -17.85, 15)],
}


def city_records():
    """The 64-byte records, country 0 first; refuses data the program could not hold."""
    records = []
    for country in range(COUNTRY_COUNT):
        cities = CITIES.get(country)
        if not cities:
            raise SystemExit(f"country {country} has no city")
        names = set()
        for name, longitude, latitude, zone in cities:
            encoded = name.encode("ascii")
            if not 0 < len(encoded) < NAME_SIZE or name.lower() in names:
                raise SystemExit(f"country {country}: bad or repeated name {name!r}")
            names.add(name.lower())
            if not (-180 <= longitude <= 180 and LATITUDE_RANGE[0] <= latitude <= LATITUDE_RANGE[1]
                    and 0 <= zone <= 32):
                raise SystemExit(f"{name}: place or time zone out of range")
            records.append(struct.pack("<h50sffhh", country, encoded, longitude, latitude, zone, 0))
    return records


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: make_city_database.py <output file>")
    records = city_records()
    with open(sys.argv[1], "wb") as out:
        out.write(struct.pack("<ii", FORMAT_NUMBER, len(records)))
        out.writelines(records)


if __name__ == "__main__":
    main()
