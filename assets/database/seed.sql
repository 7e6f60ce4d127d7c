-- The seed database: the ten tables with the rows that ship with the application.
-- Every list column holds text; shipped rows carry the shipped pictures exactly as written
-- here ("assets//images/..."), which is how the screens tell them from the user's rows.
-- Phone numbers are stored as the phone rule formats them: ten digits "(800) 222-1222",
-- three-digit numbers bare.

CREATE TABLE keynum (name TEXT, phone TEXT, originalItem TEXT);
CREATE TABLE keyweb (webname TEXT, webadd TEXT, originalItem TEXT);
CREATE TABLE checklist (label TEXT, description TEXT, checkmark TEXT);
CREATE TABLE fpmembers (name TEXT, birthdate TEXT, ssnumber TEXT, medinfo TEXT);
CREATE TABLE fpinsurancepolicies (insurancetype TEXT, policynumber TEXT, additionalinfo TEXT);
CREATE TABLE fpmeetingplaces (locationtype TEXT, locationdescription TEXT, locationphone TEXT);
CREATE TABLE fplocalnumbers (emergencytype TEXT, emergencyphone TEXT, originalItem TEXT);
CREATE TABLE fplocations (locationname TEXT, locationaddress TEXT, locationphone TEXT,
                          locationevacuation TEXT);
CREATE TABLE fputilities (utilitytype TEXT, utilityinformation TEXT);
CREATE TABLE version (number NUM);

INSERT INTO version VALUES (1.1);

-- National help lines, sorted as the Key Numbers screen shows them.
INSERT INTO keynum VALUES
  ('American Red Cross', '(800) 733-2767', 'assets//images/favoritePhone.png'),
  ('CDC Health Information Line', '(800) 232-4636', 'assets//images/favoritePhone.png'),
  ('Disaster Distress Helpline', '(800) 985-5990', 'assets//images/favoritePhone.png'),
  ('Emergency - Police, Fire, Ambulance', '911', 'assets//images/favoritePhone.png'),
  ('FEMA Disaster Assistance', '(800) 621-3362', 'assets//images/favoritePhone.png'),
  ('National Domestic Violence Hotline', '(800) 799-7233', 'assets//images/favoritePhone.png'),
  ('National Response Center - Chemical and Oil Spills', '(800) 424-8802',
   'assets//images/favoritePhone.png'),
  ('Poison Help', '(800) 222-1222', 'assets//images/favoritePhone.png'),
  ('Suicide and Crisis Lifeline', '988', 'assets//images/favoritePhone.png');

-- Public preparedness sites. The weather service's home page replaced the hurricane centre's
-- as the shipped default in version 1.1.
INSERT INTO keyweb VALUES
  ('American Red Cross', 'https://www.redcross.org/', 'assets//images/favoriteStar.png'),
  ('CDC Emergency Preparedness', 'https://emergency.cdc.gov/', 'assets//images/favoriteStar.png'),
  ('Disaster Assistance', 'https://www.disasterassistance.gov/', 'assets//images/favoriteStar.png'),
  ('FEMA', 'https://www.fema.gov/', 'assets//images/favoriteStar.png'),
  ('National Weather Service', 'https://www.weather.gov/', 'assets//images/favoriteStar.png'),
  ('Poison Help', 'https://poisonhelp.hrsa.gov/', 'assets//images/favoriteStar.png'),
  ('Ready.gov', 'https://www.ready.gov/', 'assets//images/favoriteStar.png'),
  ('USGS Earthquake Hazards', 'https://earthquake.usgs.gov/', 'assets//images/favoriteStar.png');

-- A basic kit for a family, enough for at least three days. The label is the row's category.
INSERT INTO checklist VALUES
  ('Bedding', 'A sleeping bag or warm blanket for each person', 'assets//images/boxUncheckedFav.png'),
  ('Cash', 'Cash in small bills; card readers and cash machines may be down', 'assets//images/boxUncheckedFav.png'),
  ('Clothing', 'A change of clothes and sturdy shoes for each person', 'assets//images/boxUncheckedFav.png'),
  ('Communication', 'Battery or hand-crank radio that receives NOAA Weather Radio', 'assets//images/boxUncheckedFav.png'),
  ('Documents', 'Copies of IDs, insurance policies and bank records in a waterproof bag', 'assets//images/boxUncheckedFav.png'),
  ('First aid', 'First aid kit', 'assets//images/boxUncheckedFav.png'),
  ('Food', 'Manual can opener', 'assets//images/boxUncheckedFav.png'),
  ('Food', 'Non-perishable food for at least three days', 'assets//images/boxUncheckedFav.png'),
  ('Food', 'Paper plates, cups and utensils', 'assets//images/boxUncheckedFav.png'),
  ('Infants', 'Infant formula, bottles, diapers and wipes', 'assets//images/boxUncheckedFav.png'),
  ('Light', 'Flashlight for each person', 'assets//images/boxUncheckedFav.png'),
  ('Light', 'Matches in a waterproof container', 'assets//images/boxUncheckedFav.png'),
  ('Maps', 'Paper maps of the area with evacuation routes marked', 'assets//images/boxUncheckedFav.png'),
  ('Medicines', 'Non-prescription medicines: pain relievers, antacids, anti-diarrhea', 'assets//images/boxUncheckedFav.png'),
  ('Medicines', 'Prescription medicines for at least a week, with a list of doses', 'assets//images/boxUncheckedFav.png'),
  ('Personal care', 'Glasses, contact lenses and lens solution', 'assets//images/boxUncheckedFav.png'),
  ('Personal care', 'Soap, hand sanitizer, toothbrushes and feminine supplies', 'assets//images/boxUncheckedFav.png'),
  ('Pets', 'Pet food, water, leash, carrier and vaccination records', 'assets//images/boxUncheckedFav.png'),
  ('Power', 'Extra batteries for radio and flashlights', 'assets//images/boxUncheckedFav.png'),
  ('Power', 'Phone chargers and a charged backup battery', 'assets//images/boxUncheckedFav.png'),
  ('Safety', 'N95 respirators to filter contaminated air', 'assets//images/boxUncheckedFav.png'),
  ('Safety', 'Fire extinguisher', 'assets//images/boxUncheckedFav.png'),
  ('Safety', 'Whistle to signal for help', 'assets//images/boxUncheckedFav.png'),
  ('Sanitation', 'Moist towelettes, garbage bags and plastic ties', 'assets//images/boxUncheckedFav.png'),
  ('Shelter', 'Plastic sheeting and duct tape to shelter in place', 'assets//images/boxUncheckedFav.png'),
  ('Tools', 'Wrench or pliers to turn off utilities', 'assets//images/boxUncheckedFav.png'),
  ('Water', 'Water purification tablets or unscented household bleach', 'assets//images/boxUncheckedFav.png'),
  ('Water', 'Water, one gallon per person per day for at least three days', 'assets//images/boxUncheckedFav.png');

-- Numbers that work in most of the country; the family adds its own local ones.
INSERT INTO fplocalnumbers VALUES
  ('Community Help and Referrals', '211', 'assets//images/favoritePhone.png'),
  ('Emergency - Police, Fire, Ambulance', '911', 'assets//images/favoritePhone.png'),
  ('Non-Emergency City Services', '311', 'assets//images/favoritePhone.png');
